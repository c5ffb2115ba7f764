// Mesh: triangles with per-vertex normals and texture coordinates, in the object's local space.
// The index list is split into submeshes (one per material slot of the renderer that draws it);
// a mesh with no submesh listed draws all its triangles as one. The built-in shapes match the
// engine's primitives: unit cube, sphere of diameter 1, capsule and cylinder 2 high and 1 wide,
// cone 1 high on a base of diameter 1, plane of 10 x 10 on XZ facing up, quad of 1 x 1 on XY
// facing -Z.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveType.h"

namespace Engine {

struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;  // empty or one per vertex
    std::vector<uint32_t> triangles;  // three indices a triangle
    std::vector<SubMesh> submeshes;
    Bounds bounds;                    // of the vertices, local space
    uint32_t id = 0;                  // unique among the meshes of a run; backends key caches on it

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    int subMeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    int SubMeshTriangleCount(int index) const { return static_cast<int>(GetSubMesh(index).indexCount / 3); }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted normal of the triangles around it.
    void RecalculateNormals();

    static Mesh Create(PrimitiveType type);
};

}  // namespace Engine
