/*
 * Gives ParticleSystemCurveMode its text form and reads it back, with a single name table behind
 * both directions.
 */
#include "engine/particles/ParticleSystemCurveMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// TwoCurves comes before TwoConstants, as in the enum; each row names its enumerator explicitly.
constexpr std::pair<ParticleSystemCurveMode, std::string_view> kNames[] = {
    {ParticleSystemCurveMode::Constant, "Constant"},
    {ParticleSystemCurveMode::Curve, "Curve"},
    {ParticleSystemCurveMode::TwoCurves, "TwoCurves"},
    {ParticleSystemCurveMode::TwoConstants, "TwoConstants"},
};
}  // namespace

std::string_view ToString(ParticleSystemCurveMode value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, ParticleSystemCurveMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
