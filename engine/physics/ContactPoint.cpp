/*
 * Stores the values of one contact and keeps its two colliders as Ref handles, which the accessors
 * resolve at each call, so a caller should be ready for a null result.
 */
#include "engine/physics/ContactPoint.h"

#include "engine/physics/Collider.h"

namespace Engine {

ContactPoint::ContactPoint(const Vector3& point, const Vector3& normal, float separation, const Vector3& impulse,
                           Collider* thisCollider, Collider* otherCollider)
    : _point(point),
      _normal(normal),
      _impulse(impulse),
      _separation(separation),
      _thisCollider(thisCollider),
      _otherCollider(otherCollider) {}

Collider* ContactPoint::thisCollider() const { return _thisCollider.get(); }

Collider* ContactPoint::otherCollider() const { return _otherCollider.get(); }

}  // namespace Engine
