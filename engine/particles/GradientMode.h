#pragma once

#include <string_view>

namespace Engine {

// Blend interpolates between keys; Fixed paints each key's colour from the key before it up to
// the key itself.
enum class GradientMode { Blend = 0, Fixed = 1 };

std::string_view ToString(GradientMode value);
bool Parse(std::string_view text, GradientMode& out);

}  // namespace Engine
