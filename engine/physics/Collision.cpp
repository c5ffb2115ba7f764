/*
 * Holds the data of one collision callback, refilled for each side that receives it. Reset starts
 * a new report and AddContact then extends it.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {
constexpr size_t kContactsPerPair = 4;  // what one Bullet manifold holds
}

Collision::Collision() { _contacts.reserve(kContactsPerPair); }

Collider* Collision::collider() const { return _collider.get(); }

Rigidbody* Collision::rigidbody() const { return _rigidbody.get(); }

GameObject* Collision::gameObject() const {
    // The fallback to the collider also covers a static one, which has no body.
    if (Rigidbody* rb = _rigidbody.get()) return &rb->gameObject();
    Collider* c = _collider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? &go->transform() : nullptr;
}

// Must run before the first AddContact, because the impulse is a running sum. Clearing the vector
// keeps its capacity, so a reused Collision need not allocate again.
void Collision::Reset(Collider* other, Rigidbody* otherBody, const Vector3& relativeVelocity) {
    _collider = Ref<Collider>(other);
    _rigidbody = Ref<Rigidbody>(otherBody);
    _relativeVelocity = relativeVelocity;
    _impulse = Vector3::zero();
    _contacts.clear();
}

void Collision::AddContact(const ContactPoint& contact) {
    _contacts.push_back(contact);
    _impulse += contact.impulse();
}

}  // namespace Engine
