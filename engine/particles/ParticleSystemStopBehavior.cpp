/*
 * Converts ParticleSystemStopBehavior to its name and back from one table.
 */
#include "engine/particles/ParticleSystemStopBehavior.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// Rows follow the enum's numbers, so StopEmittingAndClear, value 0, comes before StopEmitting,
// value 1.
constexpr std::pair<ParticleSystemStopBehavior, std::string_view> kNames[] = {
    {ParticleSystemStopBehavior::StopEmittingAndClear, "StopEmittingAndClear"},
    {ParticleSystemStopBehavior::StopEmitting, "StopEmitting"},
};
}  // namespace

std::string_view ToString(ParticleSystemStopBehavior value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, ParticleSystemStopBehavior& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
