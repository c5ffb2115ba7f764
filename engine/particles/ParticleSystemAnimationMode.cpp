/*
 * Converts ParticleSystemAnimationMode values to text and back through one table of names.
 */
#include "engine/particles/ParticleSystemAnimationMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// Both directions read this table, so a new mode needs a row here.
constexpr std::pair<ParticleSystemAnimationMode, std::string_view> kNames[] = {
    {ParticleSystemAnimationMode::WholeSheet, "WholeSheet"},
    {ParticleSystemAnimationMode::SingleRow, "SingleRow"},
};
}  // namespace

std::string_view ToString(ParticleSystemAnimationMode value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, ParticleSystemAnimationMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
