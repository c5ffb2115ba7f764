/*
 * Both directions, value to name and name to value, read the one table here, so they cannot drift
 * apart.
 */
#include "engine/ui/TextAnchor.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// One row for each of the nine enumerators; a value added to TextAnchor needs its own row here
// too.
constexpr std::pair<TextAnchor, std::string_view> kNames[] = {
    {TextAnchor::UpperLeft, "UpperLeft"},
    {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},
    {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"},
    {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},
    {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"},
};
}  // namespace

std::string_view ToString(TextAnchor value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, TextAnchor& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
