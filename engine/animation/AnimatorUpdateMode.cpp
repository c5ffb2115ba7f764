/*
 * Converts an animator's clock setting to and from text; both directions read the same table, so a
 * new enumerator needs its own row in kNames too.
 */
#include "engine/animation/AnimatorUpdateMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<AnimatorUpdateMode, std::string_view> kNames[] = {
    {AnimatorUpdateMode::Normal, "Normal"},
    {AnimatorUpdateMode::AnimatePhysics, "AnimatePhysics"},
    {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"},
};
}  // namespace

std::string_view ToString(AnimatorUpdateMode value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, AnimatorUpdateMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
