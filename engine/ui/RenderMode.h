// RenderMode: where a canvas draws: over the screen, or as a plane in the world.
#pragma once

#include <string_view>

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

std::string_view ToString(RenderMode value);
bool Parse(std::string_view text, RenderMode& out);

}  // namespace Engine
