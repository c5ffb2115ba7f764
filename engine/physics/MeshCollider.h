// MeshCollider: a static triangle surface, for ground and walls. The triangles come from content:
// either a built-in `mesh` ("Plane": the 10 x 10 ground plane facing +Y; "Quad": the 1 x 1 quad
// facing -Z) or the `vertices` and `triangles` (three vertex indices per triangle, wound
// clockwise seen from the front as the engine's meshes are). Ray casts hit the front faces only.
// The surface follows the transform, scale included; on a moving rigid body it moves along but
// takes no part in the body's collisions.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class MeshCollider : public Collider {
public:
    const std::string& mesh() const { return _mesh; }
    void SetMesh(std::string mesh);
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<int>& triangles() const { return _triangles; }
    void SetTriangles(std::vector<Vector3> vertices, std::vector<int> triangles);

    template <class A>
    void Serialize(A& a) {
        Collider::Serialize(a);
        a.Field("mesh", _mesh);
        a.Field("vertices", _vertices);
        a.Field("triangles", _triangles);
    }

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    bool ResizeShape(btCollisionShape& shape, const Vector3& lossyScale) const override;
    bool movable() const override { return false; }

    std::string _mesh;
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
};

}  // namespace Engine
