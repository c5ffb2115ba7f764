#pragma once

#include <string_view>

namespace Engine {

// How a MinMaxCurve gives its value: one constant, one curve, a random value between two curves
// or between two constants.
enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

std::string_view ToString(ParticleSystemCurveMode value);
bool Parse(std::string_view text, ParticleSystemCurveMode& out);

}  // namespace Engine
