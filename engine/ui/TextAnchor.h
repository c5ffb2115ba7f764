// TextAnchor: where text sits inside its rectangle.
#pragma once

#include <string_view>

namespace Engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

std::string_view ToString(TextAnchor value);
bool Parse(std::string_view text, TextAnchor& out);

}  // namespace Engine
