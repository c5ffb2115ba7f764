/*
 * Converts parameter types to and from text through one table that both directions read, so a type
 * added to the enum needs a row here to be written and parsed.
 */
#include "engine/animation/AnimatorControllerParameterType.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<AnimatorControllerParameterType, std::string_view> kNames[] = {
    {AnimatorControllerParameterType::Float, "Float"},
    {AnimatorControllerParameterType::Int, "Int"},
    {AnimatorControllerParameterType::Bool, "Bool"},
    {AnimatorControllerParameterType::Trigger, "Trigger"},
};
}  // namespace

std::string_view ToString(AnimatorControllerParameterType value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, AnimatorControllerParameterType& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
