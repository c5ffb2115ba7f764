// AudioRolloffMode: how a 3D sound fades with distance between minDistance and maxDistance (Custom
// fades as Logarithmic: there is no custom curve).
#pragma once

#include <string_view>

namespace Engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

std::string_view ToString(AudioRolloffMode value);
bool Parse(std::string_view text, AudioRolloffMode& out);

}  // namespace Engine
