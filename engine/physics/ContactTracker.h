// ContactTracker: turns the touching pairs Bullet found in a step into the engine's callbacks.
//
// A trigger pair (at least one trigger, at least one of the two with a rigid body, layers that
// collide) touches while its contact manifold holds a point at distance <= 0, i.e. the shapes
// themselves overlap, not just their boxes. A collision pair (two solid colliders, at least one on
// a dynamic body) touches while a point lies within the contact offset. Each step a pair that
// starts touching gets Enter, one that goes on touching gets Stay (collision pairs whose dynamic
// bodies all sleep stay silent), and one that stops gets Exit. Callbacks go to every component of
// both colliders' objects and, when a collider sits below its rigid body, of the body's object.
//
// A collider that leaves the world (disabled, its object deactivated or destroyed) ends its pairs
// at once: their exits are sent from inside the call that disabled it, while the collider still
// exists. Callbacks may disable, destroy or create colliders; an enter or stay whose pair ended
// meanwhile is not sent any further, and an exit goes only to the sides its enter reached, so
// every side sees enters and exits in balance.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PairTable.h"

class btDispatcher;
class btManifoldPoint;

namespace Engine {

class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;

class ContactTracker {
public:
    explicit ContactTracker(PhysicsWorld& world);

    struct Event {
        enum class Kind : uint8_t { Enter, Stay, Exit };
        Kind kind = Kind::Stay;
        bool trigger = false;
        int a = -1, b = -1;
        uint32_t pairId = 0;
        Ref<Collider> colliderA, colliderB;
        Ref<Rigidbody> bodyA, bodyB;
        uint32_t contactOffset = 0;
        uint8_t contactCount = 0;
        uint8_t sides = 3;  // who gets it (1: a, 2: b): an exit goes only where the enter went
    };

    // After a step: reads the touching pairs from the dispatcher's manifolds, then sends the callbacks.
    void Update(btDispatcher& dispatcher, uint32_t step);
    // Ends every pair of a collider slot; with `ended`, their exits are kept to be sent by Deliver
    // once the world is consistent again.
    void EndPairs(int slot, std::vector<Event>* ended);
    void Deliver(const std::vector<Event>& ended);
    size_t pairCount() const { return _pairs.size(); }

private:
    void Touch(int a, int b, bool trigger, const btManifoldPoint* point, bool swapped, uint32_t step);
    Event MakeEvent(const PairTable::Pair& pair, Event::Kind kind);
    bool Quiet(const PairTable::Pair& pair) const;
    // Sends one event to both sides; `collision` is the buffer collision callbacks read.
    void Send(const Event& event, Collision& collision, const std::vector<PairTable::Contact>& contacts);
    bool SendSide(const Event& event, bool sideA, Collision& collision,
                  const std::vector<PairTable::Contact>& contacts);
    bool SendToObject(GameObject& object, const Event& event, Collider& other, Collision* collision, uint64_t& removals,
                      bool guarded);
    bool StillPaired(const Event& event);

    PhysicsWorld& _world;
    PairTable _pairs;
    std::vector<Event> _events;
    std::vector<PairTable::Contact> _contacts;  // contact points of this step's collision events
    Collision _collision;
    uint64_t _removals = 0;  // pairs ended outside a step's bookkeeping, so pending events re-check
};

}  // namespace Engine
