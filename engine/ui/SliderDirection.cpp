/*
 * Converts slider directions to text and back through one shared table, so the two conversions
 * cannot disagree.
 */
#include "engine/ui/SliderDirection.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// A direction added to the enum needs a row here, since both lookups are given just these pairs.
constexpr std::pair<SliderDirection, std::string_view> kNames[] = {
    {SliderDirection::LeftToRight, "LeftToRight"},
    {SliderDirection::RightToLeft, "RightToLeft"},
    {SliderDirection::BottomToTop, "BottomToTop"},
    {SliderDirection::TopToBottom, "TopToBottom"},
};
}  // namespace

std::string_view ToString(SliderDirection value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, SliderDirection& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
