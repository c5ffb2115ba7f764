/*
 * Converts ScaleMode values to and from their names; ToString and Parse share one table, which
 * must grow along with the enum.
 */
#include "engine/ui/ScaleMode.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<ScaleMode, std::string_view> kNames[] = {
    {ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
    {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
};
}  // namespace

std::string_view ToString(ScaleMode value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, ScaleMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
