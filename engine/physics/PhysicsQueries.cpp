/*
 * Answers ray casts, sphere casts and sphere overlaps by running Bullet's tests with callbacks
 * that filter colliders and turn results into RaycastHit values. Casts first normalize the
 * direction and let Reach cut the distance to the world's bounds, which makes an infinite distance
 * usable. Sphere casts run in two stages: Overlaps records the colliders touched at the start in
 * _overlapSlots, then Sweep skips exactly those. The result lists are members shared by the
 * queries, so a later query overwrites them and two queries must not run at once on the same
 * object.
 */
#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using BulletConvert::FromBullet;
using BulletConvert::ToBullet;

namespace {

// Sphere radii below this, zero and negative ones included, are raised to it so that the shape
// always has a positive size.
constexpr float kMinimumRadius = 1e-5f;

// Bullet may give a normal in the object's own space, which the object's rotation turns into world
// space. A near-zero normal is returned as it is, because normalizing it would divide by almost
// nothing.
btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
    btVector3 n = inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
    return n.fuzzyZero() ? n : n.normalized();
}

// Works in two modes. With `all` null it keeps the nearest hit and shortens the ray as it goes;
// otherwise it collects one hit per collider and leaves the ray at full length.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const PhysicsQueries& queries, int mask, bool triggers, const btVector3& from, const btVector3& to,
                float length, std::vector<RaycastHit>* all)
        : queries(queries), mask(mask), triggers(triggers), from(from), to(to), length(length), all(all) {
        // Makes triangle surfaces answer from their front side only.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queries.Accepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject& object = *r.m_collisionObject;
        // A convex shape hit at the very start holds the origin: the ray leaves it, it does not hit it.
        if (r.m_hitFraction <= 0 && object.getCollisionShape()->isConvex()) return m_closestHitFraction;
        // The hit fraction runs from 0 to 1 along the cut ray, so distance is fraction times
        // length: 0.25 on a ray of 20 gives 5. The triangle index is -1 when Bullet supplies no
        // shape details.
        const RaycastHit hit(queries.ColliderOf(object), FromBullet(from.lerp(to, r.m_hitFraction)),
                             FromBullet(WorldNormal(object, r.m_hitNormalLocal, normalInWorldSpace)),
                             r.m_hitFraction * length, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (all) {
            PhysicsQueries::KeepNearest(*all, hit);
            // Returning the unchanged fraction keeps Bullet searching the whole ray, so colliders
            // behind this hit are still found.
            return m_closestHitFraction;
        }
        // Bullet reports only hits nearer than m_closestHitFraction, so lowering it here lets each
        // later hit replace `nearest` without a comparison.
        m_closestHitFraction = r.m_hitFraction;
        // hasHit() tests this member, so without it Raycast would report a miss.
        m_collisionObject = &object;
        nearest = hit;
        return r.m_hitFraction;
    }

    const PhysicsQueries& queries;
    int mask;
    bool triggers;
    btVector3 from, to;
    float length;
    std::vector<RaycastHit>* all;
    RaycastHit nearest;
};

// The sweep counterpart of RayCallback. `skip` is held by reference and must stay unchanged while
// the sweep runs.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const PhysicsQueries& queries, int mask, bool triggers, const std::vector<int>& skip, float length,
                  std::vector<RaycastHit>* all)
        : queries(queries), mask(mask), triggers(triggers), skip(skip), length(length), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return queries.Accepts(object, mask, triggers) &&
               std::find(skip.begin(), skip.end(), object.getUserIndex()) == skip.end();
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Contacts at the very start give no surface met along the way, so they are dropped for
        // every kind of shape; SphereCastAll adds its starting overlaps itself.
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        const btCollisionObject& object = *r.m_hitCollisionObject;
        const RaycastHit hit(queries.ColliderOf(object), FromBullet(r.m_hitPointLocal),
                             FromBullet(WorldNormal(object, r.m_hitNormalLocal, normalInWorldSpace)),
                             r.m_hitFraction * length, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (all) {
            PhysicsQueries::KeepNearest(*all, hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        nearest = hit;
        // The convex callback's hasHit() looks at the fraction, so this flag records explicitly
        // that `nearest` was filled.
        found = true;
        return r.m_hitFraction;
    }

    const PhysicsQueries& queries;
    int mask;
    bool triggers;
    const std::vector<int>& skip;
    float length;
    std::vector<RaycastHit>* all;
    RaycastHit nearest;
    bool found = false;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const PhysicsQueries& queries, const btCollisionObject& probe, int mask, bool triggers,
                    std::vector<int>& slots)
        : queries(queries), probe(probe), mask(mask), triggers(triggers), slots(slots) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queries.Accepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet can also report points that are close but still apart. A positive distance is
        // such a gap; zero, just touching, counts as an overlap.
        if (point.getDistance() > 0) return 0;
        // The probe may arrive on either side of the contact, so the other object is picked by
        // address.
        const btCollisionObject* other =
            a->getCollisionObject() == &probe ? b->getCollisionObject() : a->getCollisionObject();
        const int slot = other->getUserIndex();
        // One collider can yield several contact points, but its slot must be listed once, since
        // each slot becomes one result.
        if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
        return 0;
    }

    const PhysicsQueries& queries;
    const btCollisionObject& probe;
    int mask;
    bool triggers;
    std::vector<int>& slots;
};

}  // namespace

PhysicsQueries::PhysicsQueries(PhysicsWorld& world) : _world(world) {}

// Settles the trigger choice once per query, so the callbacks carry a plain bool. Any value other
// than Collide or UseGlobal leaves triggers out.
bool PhysicsQueries::HitTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && _world._settings.queriesHitTriggers);
}

bool PhysicsQueries::Accepts(const btCollisionObject& object, int layerMask, bool triggers) const {
    // This test comes first because the user index is used as a position in _colliders only for
    // objects of this kind.
    if (object.getUserIndex2() != PhysicsWorld::kProxyKind) return false;
    const ColliderSlot& slot = _world._colliders[static_cast<size_t>(object.getUserIndex())];
    if (!slot.collider || (slot.trigger && !triggers)) return false;
    const int layer = slot.collider->gameObject().layer();
    // The layer picks one mask bit: layer 3 with mask 8 gives (8 >> 3) & 1 = 1 and is accepted.
    // The unsigned cast keeps the shift free of sign bits for masks such as ~0.
    return layer >= 0 && layer < 32 && ((uint32_t(layerMask) >> layer) & 1u);
}

Collider* PhysicsQueries::ColliderOf(const btCollisionObject& object) const {
    return _world._colliders[static_cast<size_t>(object.getUserIndex())].collider;
}

// A mesh can be hit on several triangles; only its closest hit stays, and on equal distances the
// first one does. The search is linear in the hits gathered so far.
void PhysicsQueries::KeepNearest(std::vector<RaycastHit>& hits, const RaycastHit& hit) {
    for (RaycastHit& h : hits)
        if (h.collider() == hit.collider()) {
            if (hit.distance() < h.distance()) h = hit;
            return;
        }
    hits.push_back(hit);
}

// Clips the ray against the grown box one axis at a time, narrowing [enter, leave]. With bounds of
// -11 to 11 and a ray from (0, 5, 0) straight down, Y gives -6 and 16, so the reach is 16, or 10
// if maxDistance is 10. `direction` must have unit length for the result to be a distance.
float PhysicsQueries::Reach(const btVector3& origin, const btVector3& direction, float maxDistance, float pad) const {
    btVector3 lo, hi;
    _world._broadphase->getBroadphaseAabb(lo, hi);
    const btVector3 grow(pad, pad, pad);
    lo -= grow;
    hi += grow;
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = direction[axis];
        // A ray parallel to this pair of planes never crosses them: it misses if it starts
        // outside, and otherwise the axis sets no limit. This also avoids dividing by almost zero.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return 0;
            continue;
        }
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // Also catches a box lying wholly behind the origin, where leave is negative while enter
        // is at least 0.
        if (enter > leave) return 0;
    }
    return std::isfinite(leave) ? leave : 0;
}

bool PhysicsQueries::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers, RaycastHit* hit) {
    const Vector3 dir = direction.normalized();
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
    const btVector3 from = ToBullet(origin);
    const float length = Reach(from, ToBullet(dir), maxDistance, 1.0f);
    if (length <= 0) return false;
    const btVector3 to = from + ToBullet(dir) * length;
    RayCallback callback(*this, layerMask, HitTriggers(triggers), from, to, length, nullptr);
    _world._world->rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    if (hit) *hit = callback.nearest;
    return true;
}

const std::vector<RaycastHit>& PhysicsQueries::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                          float maxDistance, int layerMask,
                                                          QueryTriggerInteraction triggers) {
    _hits.clear();
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0)) return _hits;
    const btVector3 from = ToBullet(origin);
    const float length = Reach(from, ToBullet(dir), maxDistance, 1.0f);
    if (length <= 0) return _hits;
    const btVector3 to = from + ToBullet(dir) * length;
    RayCallback callback(*this, layerMask, HitTriggers(triggers), from, to, length, &_hits);
    _world._world->rayTest(from, to, callback);
    return _hits;
}

// The sphere and probe live only for this call and are never added to the world. The slots found
// stay in _overlapSlots for the caller to use before the next overlap test.
void PhysicsQueries::Overlaps(const Vector3& center, float radius, int layerMask, bool triggers) {
    _overlapSlots.clear();
    btSphereShape sphere(std::max(radius, kMinimumRadius));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCallback callback(*this, probe, layerMask, triggers, _overlapSlots);
    _world._world->contactTest(&probe, callback);
}

// Needs Overlaps to have run for the same start, radius and filters, because it skips whatever
// _overlapSlots holds. It appends to `all` without clearing it, and leaves `nearest` untouched
// when nothing is met.
void PhysicsQueries::Sweep(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                           int layerMask, bool triggers, RaycastHit* nearest, std::vector<RaycastHit>* all) {
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0)) return;
    radius = std::max(radius, kMinimumRadius);
    const btVector3 from = ToBullet(origin);
    // The bounds grow by the radius because the sphere can touch a collider while its center is
    // still outside them.
    const float length = Reach(from, ToBullet(dir), maxDistance, radius + 1.0f);
    if (length <= 0) return;
    btSphereShape sphere(radius);
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), from + ToBullet(dir) * length);
    SweepCallback callback(*this, layerMask, triggers, _overlapSlots, length, all);
    _world._world->convexSweepTest(&sphere, start, end, callback);
    if (nearest && callback.found) *nearest = callback.nearest;
}

bool PhysicsQueries::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    const bool withTriggers = HitTriggers(triggers);
    Overlaps(origin, radius, layerMask, withTriggers);
    RaycastHit nearest;
    Sweep(origin, radius, direction, maxDistance, layerMask, withTriggers, &nearest, nullptr);
    // A missing collider means that the sweep stored nothing, so `hit` is left as the caller had
    // it.
    if (!nearest.collider()) return false;
    if (hit) *hit = nearest;
    return true;
}

const std::vector<RaycastHit>& PhysicsQueries::SphereCastAll(const Vector3& origin, float radius,
                                                             const Vector3& direction, float maxDistance, int layerMask,
                                                             QueryTriggerInteraction triggers) {
    _hits.clear();
    const bool withTriggers = HitTriggers(triggers);
    Overlaps(origin, radius, layerMask, withTriggers);
    const Vector3 against = -direction.normalized();
    // Added before the sweep, so these colliders are reported even when a zero direction or
    // distance makes Sweep return at once. Since Sweep skips them, none is listed twice.
    for (int slot : _overlapSlots)
        _hits.emplace_back(_world._colliders[static_cast<size_t>(slot)].collider, Vector3::zero(), against, 0.0f);
    Sweep(origin, radius, direction, maxDistance, layerMask, withTriggers, nullptr, &_hits);
    return _hits;
}

const std::vector<Collider*>& PhysicsQueries::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                            QueryTriggerInteraction triggers) {
    // Must run before the loop below, which turns the slots it leaves into collider pointers.
    Overlaps(center, radius, layerMask, HitTriggers(triggers));
    _colliders.clear();
    for (int slot : _overlapSlots) _colliders.push_back(_world._colliders[static_cast<size_t>(slot)].collider);
    return _colliders;
}

}  // namespace Engine
