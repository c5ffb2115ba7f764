#pragma once

#include <string_view>

namespace Engine {

// How a MinMaxGradient gives its colour: one colour, one gradient, a random blend of two colours
// or of two gradients, or a random point of the gradient.
enum class ParticleSystemGradientMode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4 };

std::string_view ToString(ParticleSystemGradientMode value);
bool Parse(std::string_view text, ParticleSystemGradientMode& out);

}  // namespace Engine
