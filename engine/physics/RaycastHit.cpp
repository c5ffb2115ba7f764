/*
 * Answers what a cast hit by reading the stored Ref again at each call, so a hit kept for later
 * gives nullptr for collider, body and transform once the collider is gone.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

RaycastHit::RaycastHit(Collider* collider, const Vector3& point, const Vector3& normal, float distance,
                       int triangleIndex)
    : _point(point), _normal(normal), _distance(distance), _triangleIndex(triangleIndex), _collider(collider) {}

Collider* RaycastHit::collider() const { return _collider.get(); }

// The body is asked of the collider now, not recorded with the hit.
Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = _collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody()) return &rb->transform();
    Collider* c = _collider.get();
    return c ? &c->transform() : nullptr;
}

}  // namespace Engine
