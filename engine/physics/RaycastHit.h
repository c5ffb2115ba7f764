// RaycastHit: what a ray or sphere cast hit: the point on the collider's surface, the surface
// normal there, how far the ray or sphere travelled, and the collider. A hit may be kept in a
// field: it names the collider by Ref, so collider() reads as nullptr once the collider is gone.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(Collider* collider, const Vector3& point, const Vector3& normal, float distance, int triangleIndex = -1);

    const Vector3& point() const { return _point; }
    void SetPoint(const Vector3& point) { _point = point; }
    const Vector3& normal() const { return _normal; }
    void SetNormal(const Vector3& normal) { _normal = normal; }
    float distance() const { return _distance; }
    void SetDistance(float distance) { _distance = distance; }
    // The triangle of a MeshCollider that was hit; -1 for other shapes.
    int triangleIndex() const { return _triangleIndex; }

    Collider* collider() const;
    // The rigid body of the collider, or nullptr for a static collider.
    Rigidbody* rigidbody() const;
    // The transform of the rigid body when the collider has one, else the collider's own.
    Transform* transform() const;

private:
    Vector3 _point = Vector3::zero();
    Vector3 _normal = Vector3::zero();
    float _distance = 0.0f;
    int _triangleIndex = -1;
    Ref<Collider> _collider;
};

}  // namespace Engine
