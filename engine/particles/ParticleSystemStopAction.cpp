/*
 * Provides the text names of ParticleSystemStopAction and the lookup from name to value.
 */
#include "engine/particles/ParticleSystemStopAction.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// One row serves both directions, so the two cannot disagree on a name.
constexpr std::pair<ParticleSystemStopAction, std::string_view> kNames[] = {
    {ParticleSystemStopAction::None, "None"},
    {ParticleSystemStopAction::Disable, "Disable"},
    {ParticleSystemStopAction::Destroy, "Destroy"},
};
}  // namespace

std::string_view ToString(ParticleSystemStopAction value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, ParticleSystemStopAction& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
