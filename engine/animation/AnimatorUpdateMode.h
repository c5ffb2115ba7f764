// Which clock advances an animator: game time (follows the time scale), the physics step, or
// unscaled time (keeps running while the game is paused with a time scale of 0).
#pragma once

#include <string_view>

namespace Engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

std::string_view ToString(AnimatorUpdateMode mode);
bool Parse(std::string_view text, AnimatorUpdateMode& out);

}  // namespace Engine
