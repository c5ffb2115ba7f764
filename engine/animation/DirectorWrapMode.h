// What a timeline player does at the end of its timeline: Hold keeps playing on the last frame,
// Loop starts over, None stops (time back to 0, the stopped event is raised).
#pragma once

#include <string_view>

namespace Engine {

enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };

std::string_view ToString(DirectorWrapMode mode);
bool Parse(std::string_view text, DirectorWrapMode& out);

}  // namespace Engine
