/*
 * Links a collider's enabled state to its registration with the physics world. While _world is
 * set, changes are forwarded there; otherwise they are only stored.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::~Collider() {
    // Teardown always disables a collider first; this only guards objects torn down out of order.
    if (_world) _world->Forget(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    if (_world) _world->Reregister(*this);
}

// The world answers from the attachment it resolved; an unregistered collider has none, so the
// hierarchy is searched.
Rigidbody* Collider::attachedRigidbody() const {
    return _world ? _world->AttachedRigidbody(*this) : GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const { return _world ? _world->ColliderBounds(*this) : Bounds(); }

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Register(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Unregister(*this);
}

void Collider::ShapeChanged() {
    if (_world) _world->MarkShapeDirty(*this);
}

}  // namespace Engine
