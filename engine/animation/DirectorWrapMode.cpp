/*
 * Converts the end-of-timeline behaviour to and from text such as the "Hold" of a director's JSON,
 * so changing a string here changes what content must say.
 */
#include "engine/animation/DirectorWrapMode.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<DirectorWrapMode, std::string_view> kNames[] = {
    {DirectorWrapMode::Hold, "Hold"},
    {DirectorWrapMode::Loop, "Loop"},
    {DirectorWrapMode::None, "None"},
};
}  // namespace

std::string_view ToString(DirectorWrapMode value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, DirectorWrapMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
