#pragma once

#include <string_view>

namespace Engine {

// Which scale applies to the emitter: the whole hierarchy's, the object's own local scale, or the
// hierarchy's applied to the emitter shape only.
enum class ParticleSystemScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };

std::string_view ToString(ParticleSystemScalingMode value);
bool Parse(std::string_view text, ParticleSystemScalingMode& out);

}  // namespace Engine
