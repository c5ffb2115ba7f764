/*
 * Converts the legacy end-of-clip behaviour to and from text; Default has a row of its own and so
 * can be written out like the others.
 */
#include "engine/animation/WrapMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<WrapMode, std::string_view> kNames[] = {
    {WrapMode::Default, "Default"},
    {WrapMode::Once, "Once"},
    {WrapMode::Loop, "Loop"},
};
}  // namespace

std::string_view ToString(WrapMode value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, WrapMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
