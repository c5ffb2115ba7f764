/*
 * Converts a timeline player's clock setting to and from text; kNames spells out each value beside
 * its name, since these enumerators start at 1 and are no array index.
 */
#include "engine/animation/DirectorUpdateMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<DirectorUpdateMode, std::string_view> kNames[] = {
    {DirectorUpdateMode::GameTime, "GameTime"},
    {DirectorUpdateMode::UnscaledGameTime, "UnscaledGameTime"},
    {DirectorUpdateMode::Manual, "Manual"},
};
}  // namespace

std::string_view ToString(DirectorUpdateMode value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, DirectorUpdateMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
