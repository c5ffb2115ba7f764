// Collision: what OnCollisionEnter/Stay/Exit report: the other collider and its rigid body, the
// velocity of the other body relative to this one and the contact points (none on exit). The
// physics step reuses one Collision for its callbacks: read it during the call, do not keep it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    Collision();

    Collider* collider() const;
    Rigidbody* rigidbody() const;
    // The other object: its rigid body's when it has one, else the collider's.
    GameObject* gameObject() const;
    Transform* transform() const;
    const Vector3& relativeVelocity() const { return _relativeVelocity; }
    // The total impulse that resolved the contact in the last step.
    const Vector3& impulse() const { return _impulse; }

    int contactCount() const { return static_cast<int>(_contacts.size()); }
    const ContactPoint& GetContact(int index) const { return _contacts.at(static_cast<size_t>(index)); }
    const std::vector<ContactPoint>& contacts() const { return _contacts; }

    // Filled by the physics step before each callback.
    void Reset(Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity);
    void AddContact(const ContactPoint& contact);

private:
    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidbody;
    Vector3 _relativeVelocity = Vector3::zero();
    Vector3 _impulse = Vector3::zero();
    std::vector<ContactPoint> _contacts;
};

}  // namespace Engine
