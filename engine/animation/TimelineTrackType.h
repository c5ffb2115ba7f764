// The kinds of timeline track: Animation plays clips on the bound object, Activation keeps the
// bound object active while a clip spans the time.
#pragma once

#include <string_view>

namespace Engine {

enum class TimelineTrackType { Animation = 0, Activation = 1 };

std::string_view ToString(TimelineTrackType type);
bool Parse(std::string_view text, TimelineTrackType& out);

}  // namespace Engine
