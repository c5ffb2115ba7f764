/*
 * Update first folds Bullet's manifolds into the pair table through Touch, which stamps each pair
 * with the step number. It then compares the stamps to queue enter, stay and exit events, and
 * sends them only when the table is settled. Send passes an event to side a, then b, and
 * SendToObject to each component. Callbacks can re-enter through EndPairs and Deliver, so
 * _removals and the pair ids tell a running event when its own pair has gone.
 */
#include "engine/physics/ContactTracker.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

// How close two solid shapes count as touching, as the engine's default contact offset.
constexpr float kContactOffset = 0.01f;

Vector3 VelocityOf(Rigidbody* body) { return body ? body->velocity() : Vector3::zero(); }

// A null collision marks a trigger event, whose callbacks take the other collider instead.
void Call(Component& c, ContactTracker::Event::Kind kind, Collider& other, Collision* collision) {
    using Kind = ContactTracker::Event::Kind;
    if (collision) {
        switch (kind) {
            case Kind::Enter: c.OnCollisionEnter(*collision); break;
            case Kind::Stay: c.OnCollisionStay(*collision); break;
            case Kind::Exit: c.OnCollisionExit(*collision); break;
        }
        return;
    }
    switch (kind) {
        case Kind::Enter: c.OnTriggerEnter(other); break;
        case Kind::Stay: c.OnTriggerStay(other); break;
        case Kind::Exit: c.OnTriggerExit(other); break;
    }
}

}  // namespace

ContactTracker::ContactTracker(PhysicsWorld& world) : _world(world) {}

// Records one touch under the slot order a < b, so a pair has a single entry whichever way Bullet
// lists the bodies. Exchanging the slots also flips swapped, which keeps the stored normal
// pointing toward a.
void ContactTracker::Touch(int a, int b, bool trigger, const btManifoldPoint* point, bool swapped, uint32_t step) {
    if (a == b) return;
    if (a > b) {
        std::swap(a, b);
        swapped = !swapped;
    }
    PairTable::Pair* pair = _pairs.Find(a, b);
    if (!pair) {
        if (!_world.PairQualifies(a, b, trigger)) return;
        pair = &_pairs.Insert(a, b);
        pair->trigger = trigger;
        // These counts let EndPairs skip the table for untouched slots, so every insert and
        // removal must adjust both.
        ++_world._colliders[a].pairs;
        ++_world._colliders[b].pairs;
    }
    // The first touch in a step drops the previous step's points; further touches, perhaps from
    // another manifold, add to the list.
    if (pair->seen != step) {
        pair->seen = step;
        pair->contactCount = 0;
    }
    // Trigger touches carry no point. Once the fixed array is full, further points are dropped,
    // though the pair still counts as seen.
    if (!point || pair->contactCount >= pair->contacts.size()) return;
    // Bullet's normal points from the manifold's second body toward its first.
    const btVector3 n = swapped ? -point->m_normalWorldOnB : point->m_normalWorldOnB;
    PairTable::Contact& c = pair->contacts[pair->contactCount++];
    c.point = BulletConvert::FromBullet((point->getPositionWorldOnA() + point->getPositionWorldOnB()) * 0.5f);
    c.normal = BulletConvert::FromBullet(n);
    c.impulse = BulletConvert::FromBullet(n * point->getAppliedImpulse());
    c.separation = point->getDistance();
}

void ContactTracker::Update(btDispatcher& dispatcher, uint32_t step) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject& o0 = *manifold->getBody0();
        const btCollisionObject& o1 = *manifold->getBody1();
        // Two proxies meeting can only form a trigger pair, and one overlapping point is enough.
        // Manifolds with at most one proxy go on to the solid test below.
        if (o0.getUserIndex2() == PhysicsWorld::kProxyKind && o1.getUserIndex2() == PhysicsWorld::kProxyKind) {
            for (int p = 0; p < points; ++p)
                if (manifold->getContactPoint(p).getDistance() <= 0) {
                    Touch(o0.getUserIndex(), o1.getUserIndex(), true, nullptr, false, step);
                    break;
                }
            continue;
        }
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kContactOffset) continue;
            // The contact's index lets SlotOf tell apart the colliders that share one body; a
            // negative slot drops the point.
            const int a = _world.SlotOf(o0, point.m_index0), b = _world.SlotOf(o1, point.m_index1);
            if (a >= 0 && b >= 0) Touch(a, b, false, &point, false, step);
        }
    }

    _events.clear();
    _contacts.clear();
    // Going down from the end keeps the indices still to visit valid when an entry is removed.
    // PairQualifies is asked again because a pair that still touches may have stopped qualifying.
    for (size_t i = _pairs.size(); i-- > 0;) {
        PairTable::Pair& pair = _pairs.at(i);
        if (pair.seen != step || !_world.PairQualifies(pair.a, pair.b, pair.trigger)) {
            // The event has to be made before RemoveAt, since it copies the pair's id, sides and
            // slots.
            _events.push_back(MakeEvent(pair, Event::Kind::Exit));
            --_world._colliders[pair.a].pairs;
            --_world._colliders[pair.b].pairs;
            _pairs.RemoveAt(i);
        } else if (pair.fresh) {
            pair.fresh = false;
            _events.push_back(MakeEvent(pair, Event::Kind::Enter));
        } else if (pair.trigger || !Quiet(pair)) {
            _events.push_back(MakeEvent(pair, Event::Kind::Stay));
        }
    }
    for (const Event& event : _events) Send(event, _collision, _contacts);
}

// Copies what delivery needs, so the event outlives its pair and slots. Contacts are referred to
// by offset because _contacts may reallocate while later events are added.
ContactTracker::Event ContactTracker::MakeEvent(const PairTable::Pair& pair, Event::Kind kind) {
    Event e;
    e.kind = kind;
    e.trigger = pair.trigger;
    e.a = pair.a;
    e.b = pair.b;
    e.pairId = pair.id;
    e.sides = kind == Event::Kind::Exit ? pair.entered : 3;
    const ColliderSlot& a = _world._colliders[pair.a];
    const ColliderSlot& b = _world._colliders[pair.b];
    e.colliderA = Ref<Collider>(a.collider);
    e.colliderB = Ref<Collider>(b.collider);
    if (a.body >= 0) e.bodyA = Ref<Rigidbody>(_world._bodies[a.body].rb);
    if (b.body >= 0) e.bodyB = Ref<Rigidbody>(_world._bodies[b.body].rb);
    if (!pair.trigger && kind != Event::Kind::Exit) {
        e.contactOffset = static_cast<uint32_t>(_contacts.size());
        e.contactCount = pair.contactCount;
        _contacts.insert(_contacts.end(), pair.contacts.begin(), pair.contacts.begin() + pair.contactCount);
    }
    return e;
}

// True when neither side belongs to an active dynamic body; static and kinematic parts do not keep
// a pair talking.
bool ContactTracker::Quiet(const PairTable::Pair& pair) const {
    for (int slot : {pair.a, pair.b})
        if (_world.IsDynamicPart(slot) && _world._bodies[_world._colliders[slot].body].body->isActive()) return false;
    return true;
}

// The slot must still hold its collider and body here, because MakeEvent reads them for the exits.
// Without `ended` the pairs go silently.
void ContactTracker::EndPairs(int slot, std::vector<Event>* ended) {
    if (_world._colliders[slot].pairs == 0) return;
    for (size_t i = _pairs.size(); i-- > 0;) {
        const PairTable::Pair& pair = _pairs.at(i);
        if (pair.a != slot && pair.b != slot) continue;
        if (ended) ended->push_back(MakeEvent(pair, Event::Kind::Exit));
        --_world._colliders[pair.a].pairs;
        --_world._colliders[pair.b].pairs;
        _pairs.RemoveAt(i);
    }
    // Tells an event being delivered further up the call stack to check its pair again.
    ++_removals;
}

void ContactTracker::Deliver(const std::vector<Event>& ended) {
    if (ended.empty()) return;
    Collision collision;  // the step's own buffer may be in use by the callback that got us here
    // Exit events have a contactCount of 0, so _contacts is passed along but not read.
    for (const Event& event : ended) Send(event, collision, _contacts);
}

bool ContactTracker::StillPaired(const Event& event) {
    if (event.kind == Event::Kind::Exit) return true;
    const PairTable::Pair* pair = _pairs.Find(event.a, event.b);
    // The same two slots may have formed a new pair since, so finding an entry is not enough; the
    // id must match too.
    return pair && pair->id == event.pairId;
}

void ContactTracker::Send(const Event& event, Collision& collision, const std::vector<PairTable::Contact>& contacts) {
    // An enter or stay whose pair ended on the first side stops there (the exits went out already);
    // an exit still reaches the second side.
    const bool delivered = SendSide(event, true, collision, contacts);
    if (delivered || event.kind == Event::Kind::Exit) SendSide(event, false, collision, contacts);
}

// Returns false when delivery was cut short, which keeps an enter or stay from reaching the other
// side.
bool ContactTracker::SendSide(const Event& event, bool sideA, Collision& collision,
                              const std::vector<PairTable::Contact>& contacts) {
    const Ref<Collider>& selfRef = sideA ? event.colliderA : event.colliderB;
    const Ref<Collider>& otherRef = sideA ? event.colliderB : event.colliderA;
    const Ref<Rigidbody>& bodyRef = sideA ? event.bodyA : event.bodyB;
    Collider* self = selfRef.get();
    Collider* other = otherRef.get();
    if (!self || !other) return false;
    const uint8_t side = sideA ? 1 : 2;
    if (!(event.sides & side)) return true;
    if (event.kind == Event::Kind::Enter) {
        PairTable::Pair* pair = _pairs.Find(event.a, event.b);
        if (!pair || pair->id != event.pairId) return false;
        // Marked before the callbacks run, so an exit raised inside them still reaches this side.
        // If a's enter disables its collider, entered is 1: the exit goes to a alone, and b gets
        // neither enter nor exit.
        pair->entered |= side;
    }

    Collision* buffer = nullptr;
    if (!event.trigger) {
        Rigidbody* otherBody = (sideA ? event.bodyB : event.bodyA).get();
        collision.Reset(other, otherBody, VelocityOf(otherBody) - VelocityOf(bodyRef.get()));
        // Normals and impulses are stored as seen from a, so b gets them negated.
        const float sign = sideA ? 1.0f : -1.0f;
        for (uint32_t i = 0; i < event.contactCount; ++i) {
            const PairTable::Contact& c = contacts[event.contactOffset + i];
            collision.AddContact(ContactPoint(c.point, c.normal * sign, c.separation, c.impulse * sign, self, other));
        }
        buffer = &collision;
    }

    // One snapshot serves both objects below, so a removal during the first is noticed before the
    // second is called.
    uint64_t removals = _removals;
    GameObject& own = self->gameObject();
    if (!SendToObject(own, event, *other, buffer, removals, false)) return false;
    Rigidbody* body = bodyRef.get();
    // A collider on the body's own object was served above; calling that object again would
    // deliver the event twice.
    if (body && &body->gameObject() != &own && otherRef)
        return SendToObject(body->gameObject(), event, *other, buffer, removals, true);
    return true;
}

bool ContactTracker::SendToObject(GameObject& object, const Event& event, Collider& other, Collision* collision,
                                  uint64_t& removals, bool guarded) {
    // While its pair lasts, an enter or stay has both colliders and their objects alive: whatever
    // destroys one of them removes a collider, and that ends the pair. An exit has no pair left,
    // and a body's object may have been parted from the collider, so those check for themselves.
    const bool exit = event.kind == Event::Kind::Exit;
    const Ref<GameObject> guard(exit || guarded ? &object : nullptr);
    // Comparing a counter is the cheap path after each callback. Only when it moved is the pair
    // looked up, and if the pair survived, the new count becomes the baseline.
    auto alive = [&] {
        if (removals != _removals) {
            if (!StillPaired(event)) return false;
            removals = _removals;
        }
        if ((exit || guarded) && !guard) return false;
        return !exit || (event.colliderA && event.colliderB);
    };
    if (!alive()) return false;
    // The count is read again on each pass because a callback may add or remove components.
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Call(object.componentAt(i), event.kind, other, collision);
        if (!alive()) return false;
    }
    return true;
}

}  // namespace Engine
