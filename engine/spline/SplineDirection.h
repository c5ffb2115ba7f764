#pragma once

#include <string_view>

namespace Engine {

// Which way a travel along a spline path goes: toward percent 1 or toward percent 0.
enum class SplineDirection { Forward = 1, Backward = -1 };

std::string_view ToString(SplineDirection direction);
bool Parse(std::string_view text, SplineDirection& out);

}  // namespace Engine
