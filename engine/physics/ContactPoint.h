// ContactPoint: one point where two colliders touch, as a collision callback reports it. The
// normal points from the other collider toward this one; separation is negative while they
// interpenetrate.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;

class ContactPoint {
public:
    ContactPoint() = default;
    ContactPoint(const Vector3& point, const Vector3& normal, float separation, const Vector3& impulse,
                 Collider* thisCollider, Collider* otherCollider);

    const Vector3& point() const { return _point; }
    const Vector3& normal() const { return _normal; }
    const Vector3& impulse() const { return _impulse; }
    float separation() const { return _separation; }
    Collider* thisCollider() const;
    Collider* otherCollider() const;

private:
    Vector3 _point = Vector3::zero();
    Vector3 _normal = Vector3::zero();
    Vector3 _impulse = Vector3::zero();
    float _separation = 0.0f;
    Ref<Collider> _thisCollider;
    Ref<Collider> _otherCollider;
};

}  // namespace Engine
