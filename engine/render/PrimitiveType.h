// PrimitiveType: the built-in generated meshes.
#pragma once

#include <string_view>

namespace Engine {

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5, Cone = 6 };

std::string_view ToString(PrimitiveType value);
bool Parse(std::string_view text, PrimitiveType& out);

}  // namespace Engine
