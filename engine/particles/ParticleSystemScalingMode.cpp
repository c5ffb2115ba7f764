/*
 * Maps ParticleSystemScalingMode to and from text, using one shared list of pairs.
 */
#include "engine/particles/ParticleSystemScalingMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// Names are kept apart from the numbers, so renumbering the enum leaves this text as it is.
constexpr std::pair<ParticleSystemScalingMode, std::string_view> kNames[] = {
    {ParticleSystemScalingMode::Hierarchy, "Hierarchy"},
    {ParticleSystemScalingMode::Local, "Local"},
    {ParticleSystemScalingMode::Shape, "Shape"},
};
}  // namespace

std::string_view ToString(ParticleSystemScalingMode value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, ParticleSystemScalingMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
