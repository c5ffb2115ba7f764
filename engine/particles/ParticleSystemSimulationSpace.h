#pragma once

#include <string_view>

namespace Engine {

// Where live particles are kept: in the system's local space (they move with the object), in
// world space (they stay where they were emitted) or in the space of a chosen transform.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };

std::string_view ToString(ParticleSystemSimulationSpace value);
bool Parse(std::string_view text, ParticleSystemSimulationSpace& out);

}  // namespace Engine
