#pragma once

#include <string_view>

namespace Engine {

// Stop either lets the live particles finish their lives or removes them at once.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

std::string_view ToString(ParticleSystemStopBehavior value);
bool Parse(std::string_view text, ParticleSystemStopBehavior& out);

}  // namespace Engine
