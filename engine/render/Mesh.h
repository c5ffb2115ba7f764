// Mesh: triangles with per-vertex normals, in the object's local space. The built-in shapes match
// the engine's primitives: unit cube, sphere of diameter 1, capsule and cylinder 2 high and 1 wide,
// cone 1 high on a base of diameter 1, plane of 10 x 10 on XZ facing up, quad of 1 x 1 on XY
// facing -Z.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveType.h"

namespace Engine {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<uint32_t> triangles;  // three indices a triangle
    uint32_t id = 0;                  // unique among the meshes of a run; backends key caches on it

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

    static Mesh Create(PrimitiveType type);
};

}  // namespace Engine
