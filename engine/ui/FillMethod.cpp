/*
 * Converts fill methods to text and back through a single table, so both directions use the same
 * names.
 */
#include "engine/ui/FillMethod.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// A new enumerator needs a row here, as both functions search nothing else.
constexpr std::pair<FillMethod, std::string_view> kNames[] = {
    {FillMethod::Horizontal, "Horizontal"},
    {FillMethod::Vertical, "Vertical"},
    {FillMethod::Radial90, "Radial90"},
    {FillMethod::Radial180, "Radial180"},
    {FillMethod::Radial360, "Radial360"},
};
}  // namespace

std::string_view ToString(FillMethod value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, FillMethod& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
