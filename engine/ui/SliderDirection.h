// SliderDirection: which way a slider's value grows, from its minimum edge to its maximum edge.
#pragma once

#include <string_view>

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

std::string_view ToString(SliderDirection value);
bool Parse(std::string_view text, SliderDirection& out);

}  // namespace Engine
