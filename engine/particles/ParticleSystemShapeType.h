#pragma once

#include <string_view>

namespace Engine {

// The volume new particles start in; a sphere emits outward, a cone and a box along local +Z.
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Circle = 10 };

std::string_view ToString(ParticleSystemShapeType value);
bool Parse(std::string_view text, ParticleSystemShapeType& out);

}  // namespace Engine
