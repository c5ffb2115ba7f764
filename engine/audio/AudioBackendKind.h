// AudioBackendKind: which output the audio module uses. Auto: the OpenAL device in a windowed run,
// silence (Null) in a headless one; OpenAL: the device even when headless. Without a device both
// fall back to Null.
#pragma once

#include <string_view>

namespace Engine {

enum class AudioBackendKind { Auto = 0, Null = 1, OpenAL = 2 };

std::string_view ToString(AudioBackendKind value);
bool Parse(std::string_view text, AudioBackendKind& out);

}  // namespace Engine
