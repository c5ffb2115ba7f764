// AudioDataLoadState: whether a clip's samples are in memory.
#pragma once

#include <string_view>

namespace Engine {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

std::string_view ToString(AudioDataLoadState value);
bool Parse(std::string_view text, AudioDataLoadState& out);

}  // namespace Engine
