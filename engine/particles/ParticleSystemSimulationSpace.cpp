/*
 * Names the ParticleSystemSimulationSpace values and finds a value from its name, both from one
 * table.
 */
#include "engine/particles/ParticleSystemSimulationSpace.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// An enumerator added to the header needs its pair here to have a name.
constexpr std::pair<ParticleSystemSimulationSpace, std::string_view> kNames[] = {
    {ParticleSystemSimulationSpace::Local, "Local"},
    {ParticleSystemSimulationSpace::World, "World"},
    {ParticleSystemSimulationSpace::Custom, "Custom"},
};
}  // namespace

std::string_view ToString(ParticleSystemSimulationSpace value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, ParticleSystemSimulationSpace& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
