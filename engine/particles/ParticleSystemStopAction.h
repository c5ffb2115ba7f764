#pragma once

#include <string_view>

namespace Engine {

// What happens to the object once its system has stopped and its last particle has died.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };

std::string_view ToString(ParticleSystemStopAction value);
bool Parse(std::string_view text, ParticleSystemStopAction& out);

}  // namespace Engine
