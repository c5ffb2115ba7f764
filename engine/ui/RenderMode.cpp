/*
 * Converts RenderMode values to and from their names, with one table behind both directions, so a
 * mode missing from it has no name to find.
 */
#include "engine/ui/RenderMode.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<RenderMode, std::string_view> kNames[] = {
    {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
    {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
    {RenderMode::WorldSpace, "WorldSpace"},
};
}  // namespace

std::string_view ToString(RenderMode value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, RenderMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
