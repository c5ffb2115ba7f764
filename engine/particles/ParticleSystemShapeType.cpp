/*
 * Translates ParticleSystemShapeType between value and name by way of one table.
 */
#include "engine/particles/ParticleSystemShapeType.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// The enum's numbers have gaps, so a row's position is not its value: Box is at index 3 but has
// value 5.
constexpr std::pair<ParticleSystemShapeType, std::string_view> kNames[] = {
    {ParticleSystemShapeType::Sphere, "Sphere"},
    {ParticleSystemShapeType::Hemisphere, "Hemisphere"},
    {ParticleSystemShapeType::Cone, "Cone"},
    {ParticleSystemShapeType::Box, "Box"},
    {ParticleSystemShapeType::Circle, "Circle"},
};
}  // namespace

std::string_view ToString(ParticleSystemShapeType value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, ParticleSystemShapeType& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
