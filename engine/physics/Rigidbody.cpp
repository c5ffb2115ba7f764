/*
 * Passes a body's settings, velocities, forces and moves on to the physics world it is registered
 * with. OnEnable registers it, and OnDisable or the destructor takes it out again. Calls that act
 * on the simulation go through bulletBody(); when that gives nullptr, velocity and sleep calls
 * work on the stored fields alone and forces are dropped. Property setters store their value
 * before they notify the world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using BulletConvert::FromBullet;
using BulletConvert::ToBullet;

btRigidBody* Rigidbody::bulletBody() const { return _world ? _world->DynamicBody(*this) : nullptr; }

// Covers a body destroyed while still registered, which would otherwise leave the world with a
// slot for a dead component.
Rigidbody::~Rigidbody() {
    if (_world) _world->Unregister(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->Unregister(*this);
}

Vector3 Rigidbody::velocity() const {
    if (const btRigidBody* body = bulletBody()) return FromBullet(body->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    _velocity = velocity;
    if (btRigidBody* body = bulletBody()) {
        body->setLinearVelocity(ToBullet(velocity));
        // Bullet does not move a sleeping body, so a real velocity has to wake it; a zero one lets
        // it sleep on.
        if (velocity != Vector3::zero()) body->activate();
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (const btRigidBody* body = bulletBody()) return FromBullet(body->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    _angularVelocity = angularVelocity;
    if (btRigidBody* body = bulletBody()) {
        body->setAngularVelocity(ToBullet(angularVelocity));
        if (angularVelocity != Vector3::zero()) body->activate();
    }
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    if (_world) _world->ModeChanged(*this);
}

void Rigidbody::PropertiesChanged() {
    if (_world) _world->PropertiesChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    PropertiesChanged();
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    PropertiesChanged();
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    PropertiesChanged();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    _angularDrag = angularDrag;
    PropertiesChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    PropertiesChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    const int rotation = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    const int c = static_cast<int>(_constraints);
    // Only the three rotation bits change: clearing them in FreezeAll gives 126 & ~112 = 14, which
    // is FreezePosition.
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? (c | rotation) : (c & ~rotation)));
}

Vector3 Rigidbody::position() const { return transform().position(); }

Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::WakeUp() {
    _sleeping = false;
    if (btRigidBody* body = bulletBody()) body->activate(true);
}

void Rigidbody::Sleep() {
    _sleeping = true;
    if (btRigidBody* body = bulletBody()) {
        // Velocities are cleared first, so the body does not resume its old motion when something
        // wakes it.
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setActivationState(ISLAND_SLEEPING);
    }
}

bool Rigidbody::IsSleeping() const {
    if (const btRigidBody* body = bulletBody()) return body->getActivationState() == ISLAND_SLEEPING;
    return _sleeping;
}

void Rigidbody::MovePosition(const Vector3& position) {
    _movePosition = position;
    // Without a world no step would carry out the move, so the transform is set at once and the
    // request cleared, leaving nothing to replay after a later registration.
    if (!_world) {
        transform().SetPosition(position);
        _movePosition.reset();
        return;
    }
    _world->QueueMove(*this);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    _moveRotation = rotation;
    if (!_world) {
        transform().SetRotation(rotation);
        _moveRotation.reset();
        return;
    }
    _world->QueueMove(*this);
}

// The force modes add up until the next step, while the impulse modes change the velocity at once.
// Bullet divides by the mass, so the mass-independent modes multiply by it first: an acceleration
// of 3 on mass 2 is applied as force 6.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* body = bulletBody();
    if (!body) return;
    const btVector3 f = ToBullet(force);
    const btScalar mass = body->getMass();
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(f); break;
        case ForceMode::Acceleration: body->applyCentralForce(f * mass); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body->applyCentralImpulse(f * mass); break;
    }
    body->activate();
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* body = bulletBody();
    if (!body) return;
    const btVector3 t = ToBullet(torque);
    // The mass-independent modes act through the body's inertia, which is what turns them into torques.
    const btMatrix3x3& invInertia = body->getInvInertiaTensorWorld();
    // An axis with zero inverse inertia makes the matrix singular; Acceleration then adds nothing
    // rather than dividing by zero.
    const bool invertible = invInertia.determinant() != 0;
    switch (mode) {
        case ForceMode::Force: body->applyTorque(t); break;
        case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
        case ForceMode::Acceleration:
            if (invertible) body->applyTorque(invInertia.inverse() * t);
            break;
        case ForceMode::VelocityChange:
            // Added to the velocity directly, so no inertia is needed; the angular factor scales
            // each axis, and a factor of 0 drops the change there.
            body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
            break;
    }
    body->activate();
}

}  // namespace Engine
