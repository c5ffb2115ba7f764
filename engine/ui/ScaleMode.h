// ScaleMode: how a canvas scaler sizes its canvas.
#pragma once

#include <string_view>

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

std::string_view ToString(ScaleMode value);
bool Parse(std::string_view text, ScaleMode& out);

}  // namespace Engine
