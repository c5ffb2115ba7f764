// Whether a timeline player is running. A stopped player reads Paused.
#pragma once

#include <string_view>

namespace Engine {

enum class PlayState { Paused = 0, Playing = 1 };

std::string_view ToString(PlayState state);
bool Parse(std::string_view text, PlayState& out);

}  // namespace Engine
