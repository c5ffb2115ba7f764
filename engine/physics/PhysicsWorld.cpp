/*
 * Keeps engine transforms and a Bullet dynamics world in step. Each registered collider owns a
 * proxy collision object, and each non-kinematic rigid body also owns a Bullet body whose compound
 * shape is built from its movable, non-trigger colliders. Both live in slot vectors with recycled
 * indices, and Bullet's user index fields carry the slot and its kind back to the filter rules.
 * Changed transforms queue themselves on a watch list. PhysicsStep applies requested moves, pushes
 * queued changes into Bullet, simulates, writes poses back and then updates contacts, and each
 * stage relies on the one before it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using BulletConvert::FromBullet;
using BulletConvert::ToBullet;

namespace {

// The engine's sleep rule (mass-normalised kinetic energy below 0.005) in Bullet's terms.
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;
// Bullet takes mass 0 to mean a static body, so a dynamic body's mass is held just above it.
constexpr float kMinimumMass = 1e-7f;

using SteadyClock = std::chrono::steady_clock;
double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

// Reuses the most recently freed index before growing the vector. A reused slot still holds its
// old field values, so the caller resets what it needs, and growth can move the elements, which
// invalidates slot references taken earlier.
template <class Slot>
int Allocate(std::vector<Slot>& slots, std::vector<int>& free) {
    if (!free.empty()) {
        const int index = free.back();
        free.pop_back();
        return index;
    }
    slots.emplace_back();
    return static_cast<int>(slots.size() - 1);
}

void Erase(std::vector<int>& list, int value) {
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

// A frozen axis gets factor 0 and a free one 1, ready to multiply into a velocity.
btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return btVector3(HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f);
}

// The engine's drag scales the velocity by (1 - drag * dt) each step; Bullet's damping d scales it
// by (1 - d)^dt.
float Damping(float drag, float dt) {
    if (dt <= 0 || drag <= 0) return 0;
    // With drag 2 and dt 0.02, perStep is 0.96 and 0.96^50 is about 0.13, so the damping is about
    // 0.87; Bullet's 0.13^0.02 then gives 0.96 back. Drag of 50 or more at that dt stops the body
    // in one step.
    const float perStep = std::max(0.0f, 1.0f - drag * dt);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

bool SameScale(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

// Bullet asks this filter when two boxes begin to overlap and keeps the accepted pair afterwards.
// A change in layers, owner or role therefore has no effect on existing pairs until an object is
// removed and added again.
struct PhysicsWorld::PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsWorld& world) : world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return world.ObjectsMeet(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                 *static_cast<const btCollisionObject*>(b->m_clientObject));
    }
    const PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())),
      _filter(std::make_unique<PairFilter>(*this)) {
    // Once a callback is set, Bullet uses it in place of its own group and mask test.
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    // Sleeping proxies keep their boxes; whatever moves is woken and updated by the sync.
    _world->setForceUpdateAllAabbs(false);
    _world->setGravity(ToBullet(_settings.gravity));
}

PhysicsWorld::PhysicsWorld(const std::filesystem::path& settingsFile, const LayerTable& layers) : PhysicsWorld() {
    _settings.Load(settingsFile, layers);
    // The delegated constructor has already handed Bullet the default gravity, so the loaded value
    // must be passed on again.
    _world->setGravity(ToBullet(_settings.gravity));
}

// Cuts the links held by transforms, bodies and colliders that may outlive this world, and takes
// the objects out of Bullet while _world still exists.
PhysicsWorld::~PhysicsWorld() {
    for (Watch& w : _watches)
        if (w.transform) w.transform->SetWatcher(nullptr, -1);
    for (BodySlot& b : _bodies)
        if (b.rb) {
            b.rb->_slot = -1;
            b.rb->_world = nullptr;
            if (b.body) _world->removeRigidBody(b.body.get());
        }
    for (ColliderSlot& c : _colliders)
        if (c.collider) {
            c.collider->_slot = -1;
            c.collider->_world = nullptr;
            _world->removeCollisionObject(c.object.get());
        }
}

PhysicsWorld* PhysicsWorld::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindModule<PhysicsWorld>() : nullptr;
}

// ---- Settings ----------------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _settings.gravity = gravity;
    _world->setGravity(ToBullet(gravity));
    // Bullet's world setter skips sleeping bodies, so each body that uses gravity gets the value
    // here and is woken to respond to it.
    for (int b : _dynamic)
        if (_bodies[b].rb->_useGravity) {
            _bodies[b].body->setGravity(ToBullet(gravity));
            _bodies[b].body->activate();
        }
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collides) {
    if (_settings.Collides(layerA, layerB) == collides) return;
    // The matrix has to change first: RebuildCompound recomputes each body's masks from it and
    // re-enters the body when they differ.
    _settings.SetCollides(layerA, layerB, collides);
    // Bullet decided its pairs under the old rule; every object enters again under the new one.
    for (int b : _dynamic) RebuildCompound(b);
    for (size_t i = 0; i < _colliders.size(); ++i)
        if (_colliders[i].collider) Readd(static_cast<int>(i));
}

// ---- Rules ---------------------------------------------------------------------------------------------

int PhysicsWorld::LayerOf(int slot) const { return _colliders[slot].collider->gameObject().layer(); }

// The second user index tells the kind and the first the slot. Mixed pairs are turned round so
// that the body comes first, and objects of another kind meet nothing.
bool PhysicsWorld::ObjectsMeet(const btCollisionObject& a, const btCollisionObject& b) const {
    const int ka = a.getUserIndex2(), kb = b.getUserIndex2();
    if (ka == kProxyKind && kb == kProxyKind) return ProxiesMeet(a.getUserIndex(), b.getUserIndex());
    if (ka == kBodyKind && kb == kBodyKind) return BodiesMeet(a.getUserIndex(), b.getUserIndex());
    if (ka == kBodyKind && kb == kProxyKind) return BodyMeetsProxy(a.getUserIndex(), b.getUserIndex());
    if (ka == kProxyKind && kb == kBodyKind) return BodyMeetsProxy(b.getUserIndex(), a.getUserIndex());
    return false;
}

// Handles trigger pairs, since solid contact needs a dynamic body's compound. Two colliders
// without a body do not pair, nor do two of the same body, so a static trigger can meet a collider
// on a kinematic body but not a static collider.
bool PhysicsWorld::ProxiesMeet(int ia, int ib) const {
    const ColliderSlot& a = _colliders[ia];
    const ColliderSlot& b = _colliders[ib];
    if (!a.collider || !b.collider || (!a.trigger && !b.trigger)) return false;
    if (a.body < 0 && b.body < 0) return false;
    if (a.body >= 0 && a.body == b.body) return false;
    return _settings.Collides(LayerOf(ia), LayerOf(ib));
}

// Tests a dynamic body's compound against a solid proxy. Proxies that are themselves parts of a
// dynamic body are left out because that body's compound already stands for them, and the contact
// would otherwise count twice.
bool PhysicsWorld::BodyMeetsProxy(int ib, int ip) const {
    const BodySlot& body = _bodies[ib];
    const ColliderSlot& proxy = _colliders[ip];
    if (!body.rb || !proxy.collider || proxy.trigger || proxy.body == ib || IsDynamicPart(ip)) return false;
    const int layer = LayerOf(ip);
    return layer >= 0 && layer < 32 && ((body.collides >> layer) & 1u);
}

// The masks are unions over all children, so this test is coarse. If body a has children on layers
// 1 and 2, b has one on layer 3, and just 2 and 3 collide, the bodies still meet; PairQualifies
// can then reject the 1 and 3 pair.
bool PhysicsWorld::BodiesMeet(int ia, int ib) const {
    const BodySlot& a = _bodies[ia];
    const BodySlot& b = _bodies[ib];
    return a.rb && b.rb && ia != ib && (a.collides & b.layers) != 0 && (b.collides & a.layers) != 0;
}

// The exact rule for two single colliders. A solid pair needs at least one part of a dynamic body,
// so static and kinematic colliders produce no contact among themselves.
bool PhysicsWorld::PairQualifies(int ia, int ib, bool trigger) const {
    if (trigger) return ProxiesMeet(ia, ib);
    const ColliderSlot& a = _colliders[ia];
    const ColliderSlot& b = _colliders[ib];
    if (!a.collider || !b.collider || a.trigger || b.trigger) return false;
    if (a.body >= 0 && a.body == b.body) return false;
    if (!IsDynamicPart(ia) && !IsDynamicPart(ib)) return false;
    return _settings.Collides(LayerOf(ia), LayerOf(ib));
}

// Leads from a Bullet contact back to a collider slot. A proxy is its own slot and ignores
// childIndex; a body looks the child up in children, which keeps the compound's order. An unknown
// kind or a child out of range gives -1.
int PhysicsWorld::SlotOf(const btCollisionObject& object, int childIndex) const {
    const int index = object.getUserIndex();
    switch (object.getUserIndex2()) {
        case kProxyKind: return index;
        case kBodyKind: {
            const BodySlot& b = _bodies[index];
            return childIndex >= 0 && static_cast<size_t>(childIndex) < b.children.size() ? b.children[childIndex] : -1;
        }
        default: return -1;
    }
}

// ---- Watched transforms -----------------------------------------------------------------------------

void PhysicsWorld::TransformChanged(int tag) {
    Watch& w = _watches[tag];
    // Cleared even when the tag is already queued: a change made after WriteBack marked the watch
    // as handled must still reach the next Sync.
    w.handled = false;
    if (w.queued) return;
    w.queued = true;
    _changed.push_back(tag);
}

// One transform has one watch, shared by its colliders and its body, so a second request returns
// the existing tag.
int PhysicsWorld::WatchTransform(Transform& transform) {
    if (transform.watcher() == this) return transform.watchTag();
    const int index = Allocate(_watches, _freeWatches);
    Watch& w = _watches[index];
    w.transform = &transform;
    w.colliders.clear();
    w.body = -1;
    // queued is deliberately not reset with the other fields: a recycled index may still stand in
    // _changed, and clearing the flag would let it be queued twice.
    w.handled = false;
    transform.SetWatcher(this, index);
    // From here on every change of the transform is reported.
    transform.SetHasChanged(false);
    return index;
}

// Does nothing while a collider or a body still uses the watch, so callers drop their own entry
// first and then call this.
void PhysicsWorld::ReleaseWatch(int index) {
    Watch& w = _watches[index];
    if (!w.colliders.empty() || w.body >= 0) return;
    w.transform->SetWatcher(nullptr, -1);
    w.transform = nullptr;
    _freeWatches.push_back(index);
}

// ---- Colliders -----------------------------------------------------------------------------------------

int PhysicsWorld::ResolveBody(const Collider& collider, int excludedBody) const {
    // Climbs from the collider's own object to the root, and the nearest registered rigid body
    // wins, kinematic or not. excludedBody lets a body that is leaving be passed over while its
    // slot is still set.
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        for (size_t i = 0; i < go.componentCount(); ++i)
            if (const auto* rb = dynamic_cast<const Rigidbody*>(&go.componentAt(i));
                rb && rb->_slot >= 0 && rb->_slot != excludedBody)
                return rb->_slot;
    }
    return -1;
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider._slot >= 0) return;
    const int i = Allocate(_colliders, _freeColliders);
    ColliderSlot& s = _colliders[i];
    s.collider = &collider;
    s.transform = &collider.transform();
    s.parent = s.transform->parent();
    s.trigger = collider.isTrigger();
    s.scale = s.transform->lossyScale();
    s.shapeDirty = false;
    s.pairs = 0;
    s.child = -1;
    s.shape = collider.CreateShape(s.scale);
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    s.object->setUserIndex(i);
    s.object->setUserIndex2(kProxyKind);
    s.body = ResolveBody(collider, -1);
    collider._slot = i;
    collider._world = this;
    // Owner, flags and pose must be in place before the object enters the world, because Bullet
    // computes its box from the pose and the overlap filter reads the slot.
    ApplyRole(i);
    PlaceProxy(i);
    s.watch = WatchTransform(*s.transform);
    _watches[s.watch].colliders.push_back(i);
    _world->addCollisionObject(s.object.get());
    Wake(i, _step + 1);
    if (s.body >= 0) {
        BodySlot& b = _bodies[s.body];
        b.colliders.push_back(i);
        // The collider must already be in b.colliders, as RebuildCompound works from that list.
        // Kinematic bodies have no compound to rebuild.
        if (b.body && !s.trigger && collider.movable()) RebuildCompound(s.body);
    }
}

// Leaves the object outside the Bullet world, for the caller to add again or destroy. The old
// owner and child state are saved first because the rebuild must run after the collider has left
// the body's list.
void PhysicsWorld::Detach(int i) {
    ColliderSlot& s = _colliders[i];
    _world->removeCollisionObject(s.object.get());
    const int body = s.body;
    const bool inCompound = s.child >= 0;
    s.body = -1;
    s.child = -1;
    if (body < 0) return;
    Erase(_bodies[body].colliders, i);
    if (inCompound) RebuildCompound(body);
}

void PhysicsWorld::ReleaseColliderSlot(int i) {
    // Detaching comes first so that neither the Bullet world nor a compound still points at the
    // object and shape freed below.
    Detach(i);
    ColliderSlot& s = _colliders[i];
    Erase(_watches[s.watch].colliders, i);
    ReleaseWatch(s.watch);
    s.collider->_slot = -1;
    s.collider->_world = nullptr;
    s.collider = nullptr;
    s.transform = nullptr;
    s.parent = nullptr;
    s.watch = -1;
    s.object.reset();
    s.shape.reset();
    _freeColliders.push_back(i);
}

// Ended pairs are gathered while the slot is still valid and delivered after its release, so code
// that runs during delivery finds the collider already gone from the tables.
void PhysicsWorld::Unregister(Collider& collider) {
    const int i = collider._slot;
    if (i < 0) return;
    std::vector<ContactTracker::Event> ended;
    _contacts.EndPairs(i, &ended);
    ReleaseColliderSlot(i);
    _contacts.Deliver(ended);
}

// Same release as Unregister, but no ended events are gathered or delivered.
void PhysicsWorld::Forget(Collider& collider) {
    const int i = collider._slot;
    if (i < 0) return;
    _contacts.EndPairs(i, nullptr);
    ReleaseColliderSlot(i);
}

void PhysicsWorld::Reregister(Collider& collider) {
    const Ref<Collider> guard(&collider);
    Unregister(collider);
    // Unregister delivers events, after which the collider may be gone or disabled, so both are
    // checked before it enters again.
    if (guard && guard->isActiveAndEnabled()) Register(*guard);
}

// Puts the work off until the next Sync, so several property changes in between cost one resize.
void PhysicsWorld::MarkShapeDirty(const Collider& collider) {
    if (collider._slot < 0) return;
    ColliderSlot& s = _colliders[collider._slot];
    if (s.shapeDirty) return;
    s.shapeDirty = true;
    _dirtyShapes.push_back(collider._slot);
}

Rigidbody* PhysicsWorld::AttachedRigidbody(const Collider& collider) const {
    if (collider._slot < 0) return nullptr;
    const int body = _colliders[collider._slot].body;
    return body >= 0 ? _bodies[body].rb : nullptr;
}

// Uses the proxy's pose, so a transform changed since the last sync is not reflected yet. An
// unregistered collider gives default bounds.
Bounds PhysicsWorld::ColliderBounds(const Collider& collider) const {
    if (collider._slot < 0) return Bounds();
    const ColliderSlot& s = _colliders[collider._slot];
    btVector3 lo, hi;
    s.shape->getAabb(s.object->getWorldTransform(), lo, hi);
    Bounds bounds;
    bounds.SetMinMax(FromBullet(lo), FromBullet(hi));
    return bounds;
}

void PhysicsWorld::ApplyRole(int i) {
    ColliderSlot& s = _colliders[i];
    // The role flags are cleared first because a collider can go from static to owned and back
    // during its life.
    int flags =
        s.object->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
    flags |= s.body < 0 ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    // A dynamic body's colliders collide through the body; their proxies only meet triggers.
    if (s.trigger || IsDynamicPart(i)) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
}

// The object's origin is the shape's centre taken to world space, not the transform's position, so
// an offset collider turns and scales with its transform.
void PhysicsWorld::PlaceProxy(int i) {
    ColliderSlot& s = _colliders[i];
    const Transform& t = *s.transform;
    const btTransform pose = ToBullet(t.TransformPoint(s.collider->shapeCenter()), t.rotation());
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
}

// Moves a collider to another owner, or to none with -1. It leaves and re-enters the world even if
// its pose is the same, because ownership decides both its flags and the pairs it may form.
void PhysicsWorld::Attach(int i, int body) {
    Detach(i);
    ColliderSlot& s = _colliders[i];
    s.body = body;
    if (body >= 0) _bodies[body].colliders.push_back(i);
    ApplyRole(i);
    PlaceProxy(i);
    _world->addCollisionObject(s.object.get());
    Wake(i, _step + 1);
    if (body >= 0 && _bodies[body].body && !s.trigger && s.collider->movable()) RebuildCompound(body);
}

// Removal drops the cached pairs, and adding the object back makes Bullet ask the filter about
// each overlap again.
void PhysicsWorld::Readd(int i) {
    ColliderSlot& s = _colliders[i];
    _world->removeCollisionObject(s.object.get());
    ApplyRole(i);
    _world->addCollisionObject(s.object.get());
    Wake(i, _step + 1);
}

void PhysicsWorld::ReplaceShape(int i) {
    ColliderSlot& s = _colliders[i];
    // The old shape must live to the end of this function: the collision object and perhaps a
    // compound point at it until the calls below replace it.
    std::unique_ptr<btCollisionShape> old = std::move(s.shape);
    s.shape = s.collider->CreateShape(s.scale);
    // The cached pair algorithms were made for the old shape's type.
    _broadphase->getOverlappingPairCache()->cleanProxyFromPairs(s.object->getBroadphaseHandle(), _dispatcher.get());
    s.object->setCollisionShape(s.shape.get());
    if (s.child >= 0) RebuildCompound(s.body);
}

void PhysicsWorld::UpdateProxy(int i, uint32_t step, bool boxes) {
    ColliderSlot& s = _colliders[i];
    const Transform& t = *s.transform;
    // A new parent can mean a new owning body. Attach runs before the pose and shape updates, so
    // those already work on the new owner's compound.
    if (t.parent() != s.parent) {
        s.parent = t.parent();
        const int body = ResolveBody(*s.collider, -1);
        if (body != s.body) Attach(i, body);
    }
    const Vector3 scale = t.lossyScale();
    if (s.shapeDirty || !SameScale(scale, s.scale)) {
        s.scale = scale;
        s.shapeDirty = false;
        // Resizing in place keeps the shape pointer valid for Bullet; a new shape is built when
        // the collider reports that it cannot do so.
        if (!s.collider->ResizeShape(*s.shape, scale)) ReplaceShape(i);
    }
    PlaceProxy(i);
    if (boxes) _world->updateSingleAabb(s.object.get());
    if (s.child >= 0) {
        BodySlot& b = _bodies[s.body];
        // The child pose is relative to the body: with no rotation, a body at x = 10 and a proxy
        // at x = 12 give a child at x = 2. The false argument puts off the compound's box, which
        // Sync recomputes once per body however many children moved.
        b.compound->updateChildTransform(s.child, b.body->getWorldTransform().inverse() * s.object->getWorldTransform(),
                                         false);
        if (!b.compoundMoved) {
            b.compoundMoved = true;
            _movedCompounds.push_back(s.body);
        }
    }
    Wake(i, step);
}

// Bullet skips a pair when both objects are inactive, so a proxy must be awake for its overlaps to
// be examined. The limit can be raised here but not lowered, and inAwakeList keeps a slot, even a
// recycled one, from being listed twice.
void PhysicsWorld::Wake(int i, uint32_t untilStep) {
    ColliderSlot& s = _colliders[i];
    s.awakeUntil = std::max(s.awakeUntil, untilStep);
    s.object->setActivationState(ACTIVE_TAG);
    if (!s.inAwakeList) {
        s.inAwakeList = true;
        _awake.push_back(i);
    }
}

// Compacts _awake in place. A proxy moved in the sync for step 8 is awake until 8, so it stays
// active through that step and is put to sleep by the sync for step 9 unless something wakes it
// again.
void PhysicsWorld::SleepUnmoved(uint32_t step) {
    size_t keep = 0;
    for (size_t k = 0; k < _awake.size(); ++k) {
        const int i = _awake[k];
        ColliderSlot& s = _colliders[i];
        if (s.collider && s.awakeUntil >= step) {
            _awake[keep++] = i;
            continue;
        }
        if (s.collider) s.object->setActivationState(ISLAND_SLEEPING);
        s.inAwakeList = false;
    }
    _awake.resize(keep);
}

// ---- Bodies --------------------------------------------------------------------------------------------

void PhysicsWorld::Register(Rigidbody& rb) {
    if (rb._slot >= 0) return;
    const int b = Allocate(_bodies, _freeBodies);
    BodySlot& s = _bodies[b];
    s.rb = &rb;
    s.transform = &rb.transform();
    s.colliders.clear();
    s.children.clear();
    s.layers = s.collides = 0;
    s.dampedStep = -1;
    s.moveQueued = false;
    s.compoundMoved = false;
    // The slot must be set before colliders are resolved below, since ResolveBody finds only
    // registered bodies.
    rb._slot = b;
    rb._world = this;
    if (!rb._isKinematic) MakeDynamic(b);
    // QueueMove ignores an unregistered body, so a move requested earlier is picked up here.
    if (rb._movePosition || rb._moveRotation) QueueMove(rb);
    // Colliders already in the world below this object may belong to it from now on.
    std::vector<Collider*> found;
    rb.gameObject().GetComponentsInChildren(found);
    for (Collider* c : found)
        if (c->_slot >= 0) {
            // A collider with a nearer rigid body resolves to that one and stays where it is.
            const int body = ResolveBody(*c, -1);
            if (body != _colliders[c->_slot].body) Attach(c->_slot, body);
        }
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
    const int b = rb._slot;
    if (b < 0) return;
    // Going kinematic first saves the velocities and drops the compound, so the colliders can
    // leave one by one without a rebuild each time.
    if (_bodies[b].body) MakeKinematic(b);
    // A copy is needed because Attach edits the body's own list during the loop.
    const std::vector<int> attached = _bodies[b].colliders;
    for (int i : attached) Attach(i, ResolveBody(*_colliders[i].collider, b));
    BodySlot& s = _bodies[b];
    s.rb = nullptr;
    s.transform = nullptr;
    s.colliders.clear();
    rb._slot = -1;
    rb._world = nullptr;
    _freeBodies.push_back(b);
}

// Whether a Bullet body exists records the current mode, so a call without a real change does
// nothing.
void PhysicsWorld::ModeChanged(Rigidbody& rb) {
    const int b = rb._slot;
    if (b < 0) return;
    if (!rb._isKinematic && !_bodies[b].body)
        MakeDynamic(b);
    else if (rb._isKinematic && _bodies[b].body)
        MakeKinematic(b);
}

void PhysicsWorld::PropertiesChanged(Rigidbody& rb) {
    if (rb._slot >= 0 && _bodies[rb._slot].body) ApplyProperties(rb._slot);
}

// Records just that a move is wanted. ApplyMoves reads the target later, so of several requests
// before a step the last target counts.
void PhysicsWorld::QueueMove(Rigidbody& rb) {
    if (rb._slot < 0) return;
    BodySlot& s = _bodies[rb._slot];
    if (s.moveQueued) return;
    s.moveQueued = true;
    _pendingMoves.push_back(rb._slot);
}

btRigidBody* PhysicsWorld::DynamicBody(const Rigidbody& rb) const {
    return rb._slot >= 0 ? _bodies[rb._slot].body.get() : nullptr;
}

void PhysicsWorld::MakeDynamic(int b) {
    BodySlot& s = _bodies[b];
    Rigidbody& rb = *s.rb;
    s.compound = std::make_unique<btCompoundShape>(true);
    const btRigidBody::btRigidBodyConstructionInfo info(std::max(rb._mass, kMinimumMass), nullptr, s.compound.get());
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserIndex(b);
    s.body->setUserIndex2(kBodyKind);
    const btTransform pose = ToBullet(s.transform->position(), s.transform->rotation());
    s.body->setWorldTransform(pose);
    s.body->setInterpolationWorldTransform(pose);
    s.body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    // Runs before addRigidBody so that the body enters with its shape and layer masks filled in,
    // which the overlap filter needs. With no broadphase handle yet, the rebuild stops before its
    // re-entry part.
    RebuildCompound(b);
    ApplyProperties(b);
    s.watch = WatchTransform(*s.transform);
    _watches[s.watch].body = b;
    _world->addRigidBody(s.body.get());
    s.body->setLinearVelocity(ToBullet(rb._velocity));
    s.body->setAngularVelocity(ToBullet(rb._angularVelocity));
    // Sleep comes after ApplyProperties, which would wake the body again.
    if (rb._sleeping) s.body->setActivationState(ISLAND_SLEEPING);
    _dynamic.push_back(b);
    // The proxies of its colliders now stand for parts of a dynamic body.
    for (int i : s.colliders) Readd(i);
}

void PhysicsWorld::MakeKinematic(int b) {
    BodySlot& s = _bodies[b];
    Rigidbody& rb = *s.rb;
    // Velocity and sleep state go back to the component so that a later MakeDynamic can resume
    // from them.
    rb._velocity = FromBullet(s.body->getLinearVelocity());
    rb._angularVelocity = FromBullet(s.body->getAngularVelocity());
    rb._sleeping = s.body->getActivationState() == ISLAND_SLEEPING;
    _world->removeRigidBody(s.body.get());
    _watches[s.watch].body = -1;
    ReleaseWatch(s.watch);
    s.watch = -1;
    // The body goes before the compound it points at.
    s.body.reset();
    s.compound.reset();
    s.children.clear();
    s.layers = s.collides = 0;
    Erase(_dynamic, b);
    for (int i : s.colliders) {
        // Other methods take a child index of 0 or more as proof that the owner has a compound, so
        // it must be reset along with it.
        _colliders[i].child = -1;
        Readd(i);
    }
}

void PhysicsWorld::RebuildCompound(int b) {
    BodySlot& s = _bodies[b];
    btCompoundShape& compound = *s.compound;
    // Bullet fills a removed child's place with the last one; going from the end avoids any such
    // shuffling.
    for (int k = compound.getNumChildShapes() - 1; k >= 0; --k) compound.removeChildShapeByIndex(k);
    s.children.clear();
    const uint32_t oldLayers = s.layers, oldCollides = s.collides;
    s.layers = s.collides = 0;
    const btTransform toBody = s.body->getWorldTransform().inverse();
    for (int i : s.colliders) {
        ColliderSlot& c = _colliders[i];
        c.child = -1;
        if (c.trigger || !c.collider->movable()) continue;
        // children and the compound grow together, so this index is valid in both; SlotOf and
        // updateChildTransform depend on that.
        c.child = static_cast<int>(s.children.size());
        s.children.push_back(i);
        compound.addChildShape(toBody * c.object->getWorldTransform(), c.shape.get());
        const int layer = LayerOf(i);
        // A layer outside 0 to 31 adds no mask bits, though its shape stays in the compound and
        // counts towards inertia.
        if (layer < 0 || layer >= 32) continue;
        s.layers |= 1u << layer;
        s.collides |= _settings.CollisionMask(layer);
    }
    compound.recalculateLocalAabb();
    ApplyMass(b);
    if (!s.body->getBroadphaseHandle()) return;
    if (s.layers != oldLayers || s.collides != oldCollides) {
        // Bullet's pairs were chosen under the old layers: enter the world again.
        _world->removeRigidBody(s.body.get());
        _world->addRigidBody(s.body.get());
    } else {
        // With the masks unchanged the pairs still hold, but their cached algorithms were made for
        // the old children and have to be built anew.
        _broadphase->getOverlappingPairCache()->cleanProxyFromPairs(s.body->getBroadphaseHandle(), _dispatcher.get());
        _world->updateSingleAabb(s.body.get());
    }
    s.body->activate(true);
}

void PhysicsWorld::ApplyMass(int b) {
    BodySlot& s = _bodies[b];
    const float mass = std::max(s.rb->_mass, kMinimumMass);
    btVector3 inertia(0, 0, 0);
    // Without children the inertia stays zero, which Bullet treats as an inverse of zero: the body
    // can move, but torques do not turn it.
    if (s.compound->getNumChildShapes() > 0) s.compound->calculateLocalInertia(mass, inertia);
    const btVector3 gravity = s.body->getGravity();
    s.body->setMassProps(mass, inertia);
    s.body->updateInertiaTensor();
    s.body->setGravity(gravity);  // Bullet keeps gravity as a force of the old mass
}

void PhysicsWorld::ApplyProperties(int b) {
    BodySlot& s = _bodies[b];
    const Rigidbody& rb = *s.rb;
    btRigidBody& body = *s.body;
    ApplyMass(b);
    const RigidbodyConstraints c = rb._constraints;
    body.setLinearFactor(Factors(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                 RigidbodyConstraints::FreezePositionZ));
    body.setAngularFactor(Factors(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                  RigidbodyConstraints::FreezeRotationZ));
    if (rb._useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBullet(_settings.gravity));
    } else {
        // The flag stops Bullet from handing out world gravity when the body is added or the
        // world's gravity changes; the zero below clears what the body already holds.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    // No real step length equals -1, so the next PrepareDynamics recomputes the damping even if dt
    // has not changed.
    s.dampedStep = -1;
    body.activate();
}

void PhysicsWorld::PrepareDynamics(float dt) {
    for (int b : _dynamic) {
        BodySlot& s = _bodies[b];
        const Rigidbody& rb = *s.rb;
        btRigidBody& body = *s.body;
        // Damping depends on both drag and dt, so it is recomputed when the step length differs
        // from the last one used.
        if (s.dampedStep != dt) {
            s.dampedStep = dt;
            body.setDamping(Damping(rb._drag, dt), Damping(rb._angularDrag, dt));
        }
        // Kept for WriteBack, so that a body falling asleep during this step still gets its final
        // pose written.
        s.activeBeforeStep = body.isActive();
        // Velocities set directly bypass Bullet's factors; frozen axes stay frozen all the same.
        if (rb._constraints != RigidbodyConstraints::None && s.activeBeforeStep) {
            body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
            body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
        }
    }
}

void PhysicsWorld::WriteBack(uint32_t step) {
    for (int b : _dynamic) {
        BodySlot& s = _bodies[b];
        const btRigidBody& body = *s.body;
        if (!body.isActive() && !s.activeBeforeStep) continue;
        const btTransform& pose = body.getWorldTransform();
        s.transform->SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        s.transform->SetHasChanged(false);
        // This write touches a watched transform itself. Unless marked as handled, the next Sync
        // would teleport the body to where it already is and keep waking it.
        _watches[s.watch].handled = true;
        for (int i : s.colliders) {
            ColliderSlot& c = _colliders[i];
            // The collider transforms may have moved along with the body's, so their proxies
            // follow at once and their watches are marked as handled too.
            PlaceProxy(i);
            _world->updateSingleAabb(c.object.get());
            Wake(i, step + 1);
            c.transform->SetHasChanged(false);
            _watches[c.watch].handled = true;
        }
    }
}

// ---- The step ------------------------------------------------------------------------------------------

void PhysicsWorld::Teleport(int b, bool boxes) {
    // Carries a pose set from outside into Bullet. Velocities are left alone, so a moving body
    // goes on moving from its new place.
    BodySlot& s = _bodies[b];
    const btTransform pose = ToBullet(s.transform->position(), s.transform->rotation());
    s.body->setWorldTransform(pose);
    s.body->setInterpolationWorldTransform(pose);
    s.body->activate(true);
    if (boxes) _world->updateSingleAabb(s.body.get());
}

// Outside a step no simulation follows to refresh the broadphase boxes, so this sync updates them
// itself.
void PhysicsWorld::SyncTransforms() { Sync(true); }

void PhysicsWorld::ApplyMoves() {
    for (size_t k = 0; k < _pendingMoves.size(); ++k) {
        BodySlot& s = _bodies[_pendingMoves[k]];
        s.moveQueued = false;
        // The body may have been unregistered after it was queued.
        if (!s.rb) continue;
        Rigidbody& rb = *s.rb;
        if (!rb._movePosition && !rb._moveRotation) continue;
        // A request may hold just a position or a rotation; the other half comes from the current
        // transform.
        const Vector3 position = rb._movePosition ? *rb._movePosition : s.transform->position();
        const Quaternion rotation = rb._moveRotation ? *rb._moveRotation : s.transform->rotation();
        rb._movePosition.reset();
        rb._moveRotation.reset();
        // The move goes to the transform, not to Bullet. The change is then picked up by the Sync
        // later in the same step, which is why moves are applied first.
        s.transform->SetPositionAndRotation(position, rotation);
    }
    _pendingMoves.clear();
}

void PhysicsWorld::Sync(bool boxes) {
    const uint32_t step = _step + 1;
    // A number per sync lets a collider listed both as moved and as dirty be updated once.
    const uint32_t sync = ++_syncs;
    _moved.clear();
    for (size_t k = 0; k < _changed.size(); ++k) {
        Watch& w = _watches[_changed[k]];
        w.queued = false;
        if (!w.transform || w.handled) continue;
        // A dynamic body whose transform was set is teleported there.
        if (w.body >= 0) Teleport(w.body, boxes);
        // Proxies wait for a second loop until every teleport is done. If a body goes from x = 0
        // to 10 with a collider 2 ahead, updating the child first would place it at 12 in the
        // body's space instead of 2.
        _moved.insert(_moved.end(), w.colliders.begin(), w.colliders.end());
    }
    // A shape can change without its transform moving. Slots released or already given a fresh
    // shape since then are skipped.
    for (int i : _dirtyShapes)
        if (_colliders[i].collider && _colliders[i].shapeDirty) _moved.push_back(i);
    _dirtyShapes.clear();
    for (int i : _moved) {
        ColliderSlot& s = _colliders[i];
        if (!s.collider || s.syncedAt == sync) continue;
        s.syncedAt = sync;
        UpdateProxy(i, step, boxes);
    }
    for (int w : _changed)
        if (_watches[w].transform) _watches[w].transform->SetHasChanged(false);
    _changed.clear();

    for (int b : _movedCompounds) {
        BodySlot& s = _bodies[b];
        s.compoundMoved = false;
        if (!s.body) continue;
        s.compound->recalculateLocalAabb();
        // Moving or resizing children changes the compound's inertia, so the mass properties are
        // computed again.
        ApplyMass(b);
        if (boxes) _world->updateSingleAabb(s.body.get());
    }
    _movedCompounds.clear();
    SleepUnmoved(step);
}

void PhysicsWorld::PhysicsStep(float dt) {
    const SteadyClock::time_point start = SteadyClock::now();
    ApplyMoves();
    PrepareDynamics(dt);
    // What moved is awake, and Bullet's step brings the boxes of awake objects up to date itself.
    Sync(false);
    const SteadyClock::time_point simulate = SteadyClock::now();
    // With 0 as the maximum of substeps, Bullet advances by dt in a single step and carries no
    // leftover time over.
    _world->stepSimulation(dt, 0);
    const SteadyClock::time_point simulated = SteadyClock::now();
    // Counted up before the write-back so that proxies woken there stay awake through the
    // following step.
    ++_step;
    WriteBack(_step);
    _contacts.Update(*_dispatcher, _step);
    // step covers the whole call, bullet just the simulation within it.
    _times.step = Seconds(SteadyClock::now() - start);
    _times.bullet = Seconds(simulated - simulate);
}

}  // namespace Engine
