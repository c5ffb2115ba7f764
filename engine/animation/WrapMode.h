// What a legacy Animation does at the end of its clip: Once stops (holding the last pose), Loop
// starts over; Default takes the clip's own loop flag.
#pragma once

#include <string_view>

namespace Engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2 };

std::string_view ToString(WrapMode mode);
bool Parse(std::string_view text, WrapMode& out);

}  // namespace Engine
