/*
 * Turns ParticleSystemGradientMode values into names and names into values, both looked up in the
 * same table.
 */
#include "engine/particles/ParticleSystemGradientMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// Changing a string here changes what ToString gives and what Parse is matched against, so text
// stored earlier under the old name is affected.
constexpr std::pair<ParticleSystemGradientMode, std::string_view> kNames[] = {
    {ParticleSystemGradientMode::Color, "Color"},
    {ParticleSystemGradientMode::Gradient, "Gradient"},
    {ParticleSystemGradientMode::TwoColors, "TwoColors"},
    {ParticleSystemGradientMode::TwoGradients, "TwoGradients"},
    {ParticleSystemGradientMode::RandomColor, "RandomColor"},
};
}  // namespace

std::string_view ToString(ParticleSystemGradientMode value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, ParticleSystemGradientMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
