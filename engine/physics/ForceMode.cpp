/*
 * Converts force modes to and from text through a single table, so both directions agree; a new
 * mode needs a row there to be named or parsed.
 */
#include "engine/physics/ForceMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<ForceMode, std::string_view> kNames[] = {
    {ForceMode::Force, "Force"},
    {ForceMode::Acceleration, "Acceleration"},
    {ForceMode::Impulse, "Impulse"},
    {ForceMode::VelocityChange, "VelocityChange"},
};
}  // namespace

std::string_view ToString(ForceMode value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, ForceMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
