/*
 * Converts constraint sets to and from text through one table that is matched by whole value, not
 * flag by flag.
 */
#include "engine/physics/RigidbodyConstraints.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// The combined sets need rows of their own, such as FreezePosition, 2 + 4 + 8 = 14.
// FreezePositionX with FreezeRotationX is 2 + 16 = 18, which has no row and therefore no name.
constexpr std::pair<RigidbodyConstraints, std::string_view> kNames[] = {
    {RigidbodyConstraints::None, "None"},
    {RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
    {RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
    {RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
    {RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
    {RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
    {RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
    {RigidbodyConstraints::FreezePosition, "FreezePosition"},
    {RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
    {RigidbodyConstraints::FreezeAll, "FreezeAll"},
};
}  // namespace

std::string_view ToString(RigidbodyConstraints value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, RigidbodyConstraints& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
