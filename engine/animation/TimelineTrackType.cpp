/*
 * Converts a track's kind to and from the text that timeline JSON gives as its "type", so these
 * strings must keep matching existing content.
 */
#include "engine/animation/TimelineTrackType.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<TimelineTrackType, std::string_view> kNames[] = {
    {TimelineTrackType::Animation, "Animation"},
    {TimelineTrackType::Activation, "Activation"},
};
}  // namespace

std::string_view ToString(TimelineTrackType value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, TimelineTrackType& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
