/*
 * Turns a built-in mesh name or a custom triangle list into a static Bullet triangle mesh.
 * CreateShape picks the source, checks custom indices and falls back to an empty shape when there
 * is nothing usable. The triangles are copied into storage owned by the shape, so later changes to
 * the collider's vectors cannot disturb it.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"

namespace Engine {

namespace {

// The triangle list must outlive the shape that indexes it, and cannot move once filled (it keeps
// pointers into its own arrays): the shape owns it as a base built before the shape itself.
struct TriangleStorage {
    // Indices are used unchecked, so the caller validates them first. The loop bound ignores an
    // incomplete last group.
    TriangleStorage(const std::vector<Vector3>& v, const std::vector<int>& t) {
        for (size_t i = 0; i + 2 < t.size(); i += 3)
            triangles.addTriangle(BulletConvert::ToBullet(v[t[i]]), BulletConvert::ToBullet(v[t[i + 1]]),
                                  BulletConvert::ToBullet(v[t[i + 2]]));
    }
    // Selects 32-bit indices and three-component vertices.
    btTriangleMesh triangles{true, false};
};

class OwnedTriangleMeshShape : private TriangleStorage, public btBvhTriangleMeshShape {
public:
    // Bullet's vector types can need 16-byte alignment; this supplies the operator new that
    // make_unique uses.
    BT_DECLARE_ALIGNED_ALLOCATOR();
    OwnedTriangleMeshShape(const std::vector<Vector3>& v, const std::vector<int>& t)
        : TriangleStorage(v, t), btBvhTriangleMeshShape(&this->triangles, true) {}
};

}  // namespace

// A non-empty name takes precedence over custom triangles, which stay stored.
void MeshCollider::SetMesh(std::string mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> triangles) {
    // Without this, an earlier mesh name would still win over the new triangles.
    _mesh.clear();
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& lossyScale) const {
    static const std::vector<Vector3> kPlane = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    static const std::vector<Vector3> kQuad = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    static const std::vector<int> kTwoTriangles = {0, 1, 2, 0, 2, 3};

    const std::string where = "[MeshCollider - CreateShape] '" + name() + "': ";
    const std::vector<Vector3>* vertices = &_vertices;
    const std::vector<int>* triangles = &_triangles;
    if (_mesh == "Plane") {
        vertices = &kPlane;
        triangles = &kTwoTriangles;
    } else if (_mesh == "Quad") {
        vertices = &kQuad;
        triangles = &kTwoTriangles;
    } else if (!_mesh.empty()) {
        Debug::LogError(where + "unknown mesh \"" + _mesh +
                        "\" (built-in meshes: Plane, Quad); the collider is empty.");
        return std::make_unique<btEmptyShape>();
    } else {
        // With 4 vertices, {0, 1, 2, 0, 2, 3} passes; {0, 1, 4} fails on index 4, and a list of 7
        // indices fails on its length.
        bool valid = _triangles.size() % 3 == 0;
        for (int index : _triangles) valid = valid && index >= 0 && static_cast<size_t>(index) < _vertices.size();
        if (!valid) {
            Debug::LogError(where + "triangles must be groups of three indices into the " +
                            std::to_string(_vertices.size()) + " vertices; the collider is empty.");
            return std::make_unique<btEmptyShape>();
        }
    }
    // An empty list passes the check above, as 0 % 3 is 0, but gives Bullet no triangles to build
    // its tree from.
    if (triangles->empty()) return std::make_unique<btEmptyShape>();
    auto shape = std::make_unique<OwnedTriangleMeshShape>(*vertices, *triangles);
    // Vertices are stored unscaled, and the signed scale is applied by Bullet.
    shape->setLocalScaling(BulletConvert::ToBullet(lossyScale));
    return shape;
}

bool MeshCollider::ResizeShape(btCollisionShape& shape, const Vector3& lossyScale) const {
    // The triangles may have changed too; a mesh is rebuilt rather than patched.
    (void)shape;
    (void)lossyScale;
    return false;
}

}  // namespace Engine
