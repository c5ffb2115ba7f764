// Collider: the base of the shapes that take part in physics. While enabled on an active object a
// collider is in the physics world: it follows its transform's position, rotation and lossy scale
// (picked up at the next physics step, or at Physics::SyncTransforms), it is found by the queries
// and it takes part in trigger and collision callbacks. A collider belongs to the nearest
// Rigidbody on its own object or above it (attachedRigidbody); without one it is static.
//
// A trigger collider (isTrigger) does not collide; it reports OnTriggerEnter, OnTriggerStay and
// OnTriggerExit for colliders that overlap it, when at least one of the two has a rigid body.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

class btCollisionShape;

namespace Engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // The rigid body this collider moves with, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider; empty while it is not in the physics world.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("isTrigger", _isTrigger);
    }

protected:
    // A shape parameter changed: the world resizes the shape at the next sync.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    // The Bullet shape for this collider at the given lossy scale of its transform.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const = 0;
    // Brings a shape made by CreateShape to the current parameters and scale in place; false when
    // it cannot, and the world replaces it with a new one.
    virtual bool ResizeShape(btCollisionShape& shape, const Vector3& lossyScale) const = 0;
    // The shape's centre in the transform's local space.
    virtual Vector3 shapeCenter() const { return Vector3::zero(); }
    // Whether the shape can be part of a moving rigid body (triangle meshes cannot).
    virtual bool movable() const { return true; }

    bool _isTrigger = false;
    int _slot = -1;                  // index in the physics world while registered
    PhysicsWorld* _world = nullptr;  // the world it is registered with
};

}  // namespace Engine
