// The kinds of parameter an animator controller declares.
#pragma once

#include <string_view>

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

std::string_view ToString(AnimatorControllerParameterType type);
bool Parse(std::string_view text, AnimatorControllerParameterType& out);

}  // namespace Engine
