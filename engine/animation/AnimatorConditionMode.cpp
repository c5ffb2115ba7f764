/*
 * Converts condition modes to and from text through one table that both directions read, so a mode
 * added to the enum needs a row here to be written and parsed.
 */
#include "engine/animation/AnimatorConditionMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<AnimatorConditionMode, std::string_view> kNames[] = {
    {AnimatorConditionMode::If, "If"},
    {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"},
    {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},
    {AnimatorConditionMode::NotEqual, "NotEqual"},
};
}  // namespace

std::string_view ToString(AnimatorConditionMode value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, AnimatorConditionMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
