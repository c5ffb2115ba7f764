/*
 * Converts MovementType values to and from their names; both directions read the one table, so a
 * new enumerator needs a row there.
 */
#include "engine/ui/MovementType.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<MovementType, std::string_view> kNames[] = {
    {MovementType::Unrestricted, "Unrestricted"},
    {MovementType::Elastic, "Elastic"},
    {MovementType::Clamped, "Clamped"},
};
}  // namespace

std::string_view ToString(MovementType value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, MovementType& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
