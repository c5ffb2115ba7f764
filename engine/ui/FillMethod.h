// FillMethod: how a filled image reveals itself as its fill amount grows.
#pragma once

#include <string_view>

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

std::string_view ToString(FillMethod value);
bool Parse(std::string_view text, FillMethod& out);

}  // namespace Engine
