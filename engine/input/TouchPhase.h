// TouchPhase: where a finger is in its life on the screen during the current frame.
#pragma once

#include <string_view>

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

std::string_view ToString(TouchPhase phase);
bool Parse(std::string_view text, TouchPhase& out);

}  // namespace Engine
