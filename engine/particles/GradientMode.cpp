/*
 * Converts GradientMode to and from its content text through one shared table, so a new mode needs
 * a row there to work both ways.
 */
#include "engine/particles/GradientMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<GradientMode, std::string_view> kNames[] = {
    {GradientMode::Blend, "Blend"},
    {GradientMode::Fixed, "Fixed"},
};
}  // namespace

std::string_view ToString(GradientMode value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, GradientMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
