/*
 * Turns primitive types into their names and back, both directions reading one table so they
 * cannot drift apart.
 */
#include "engine/render/PrimitiveType.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// A new PrimitiveType value needs a row here, since both lookups know only the values listed.
constexpr std::pair<PrimitiveType, std::string_view> kNames[] = {
    {PrimitiveType::Sphere, "Sphere"}, {PrimitiveType::Capsule, "Capsule"}, {PrimitiveType::Cylinder, "Cylinder"},
    {PrimitiveType::Cube, "Cube"},     {PrimitiveType::Plane, "Plane"},     {PrimitiveType::Quad, "Quad"},
    {PrimitiveType::Cone, "Cone"}};
}  // namespace

std::string_view ToString(PrimitiveType value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, PrimitiveType& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
