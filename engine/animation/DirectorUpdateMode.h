// Which clock advances a timeline player; Manual players move only when the caller sets the time
// and evaluates.
#pragma once

#include <string_view>

namespace Engine {

enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

std::string_view ToString(DirectorUpdateMode mode);
bool Parse(std::string_view text, DirectorUpdateMode& out);

}  // namespace Engine
