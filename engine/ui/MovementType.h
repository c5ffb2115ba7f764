// MovementType: what a scroll view does at the edges of its content: nothing, stretch and snap back, or stop.
#pragma once

#include <string_view>

namespace Engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

std::string_view ToString(MovementType value);
bool Parse(std::string_view text, MovementType& out);

}  // namespace Engine
