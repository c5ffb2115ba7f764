// Rigidbody: puts its object (and the colliders on it and below it) under the physics
// simulation. A dynamic body is moved by the simulation: gravity, forces, collisions, and its
// transform follows after every physics step. A kinematic body (isKinematic) is moved by its
// transform, or by MovePosition/MoveRotation, and pushes dynamic bodies without being pushed.
//
// Velocities are in world units (and radians) per second. On a kinematic body they are stored and
// reported but do not move it. Changes take effect at the next physics step.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btRigidBody;

namespace Engine {

class PhysicsWorld;

class Rigidbody : public Component {
public:
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const {
        return (_constraints & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
    }
    void SetFreezeRotation(bool freeze);

    Vector3 position() const;
    Quaternion rotation() const;

    void WakeUp();
    void Sleep();
    bool IsSleeping() const;

    // Moves the body to `position` (or turns it to `rotation`) in the next physics step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    // Adds to the forces of the next physics step; only dynamic bodies react.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("mass", _mass);
        a.Field("drag", _drag);
        a.Field("angularDrag", _angularDrag);
        a.Field("useGravity", _useGravity);
        a.Field("isKinematic", _isKinematic);
        a.Field("constraints", _constraints);
    }

private:
    friend class PhysicsWorld;

    void PropertiesChanged();
    btRigidBody* bulletBody() const;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;

    // What a body outside the simulation (kinematic or not registered) reports and starts with.
    Vector3 _velocity = Vector3::zero();
    Vector3 _angularVelocity = Vector3::zero();
    bool _sleeping = false;
    std::optional<Vector3> _movePosition;
    std::optional<Quaternion> _moveRotation;
    int _slot = -1;                  // index in the physics world while registered
    PhysicsWorld* _world = nullptr;  // the world it is registered with
};

}  // namespace Engine
