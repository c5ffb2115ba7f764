// How a transition condition tests its parameter: If/IfNot for bools and triggers, the
// comparisons against the threshold for floats and ints.
#pragma once

#include <string_view>

namespace Engine {

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

std::string_view ToString(AnimatorConditionMode mode);
bool Parse(std::string_view text, AnimatorConditionMode& out);

}  // namespace Engine
