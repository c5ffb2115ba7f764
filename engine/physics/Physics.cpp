/*
 * Forwards static calls to the PhysicsWorld of the current engine instance, which is looked up
 * afresh on each call. Settings go to the world itself, while casts and overlaps go to its queries
 * object, whose result lists are reused. The forms returning a vector therefore hand out a copy,
 * and the NonAlloc forms copy straight from the reused list into the caller's array. Without a
 * world an error is logged, setters do nothing and queries report no hit.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

// Logs on every failed lookup, so callers only have to test for null and return their empty
// result.
PhysicsWorld* World() {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) Debug::LogError("[Physics] this engine instance has no physics module; the query finds nothing.");
    return world;
}

template <class T>
int CopyInto(const std::vector<T>& found, T* results, int count) {
    // A null array or a count of zero or less stores nothing; a negative count must not reach
    // copy_n's arithmetic or be returned as a number of hits.
    if (!results || count <= 0) return 0;
    const int n = std::min(count, static_cast<int>(found.size()));
    std::copy_n(found.begin(), n, results);
    return n;
}

}  // namespace

Vector3 Physics::gravity() {
    PhysicsWorld* world = World();
    return world ? world->settings().gravity : Vector3::zero();
}

void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* world = World()) world->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* world = World();
    return world && world->settings().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* world = World()) world->SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Layers index the bits of a 32-bit mask, so anything outside 0 to 31 is refused before it
    // reaches the settings.
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
        Debug::LogError("[Physics - IgnoreLayerCollision] layers must be 0 to 31, got " + std::to_string(layerA) +
                        " and " + std::to_string(layerB) + ".");
        return;
    }
    // The world records which layers do collide, the opposite of what the caller states, hence the
    // negation.
    if (PhysicsWorld* world = World()) world->SetLayerCollision(layerA, layerB, !ignore);
}

// Out-of-range layers answer false without logging an error, unlike the setter; the range tests
// must precede Collides.
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = World();
    return world && layerA >= 0 && layerA < 32 && layerB >= 0 && layerB < 32 &&
           !world->settings().Collides(layerA, layerB);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = World()) world->SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    return world && world->queries().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

// On a miss `hit` keeps whatever the caller had in it, so read it only after a true result.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    return world && world->queries().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    if (!world) return {};
    return world->queries().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, RaycastHit* results, int count,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    if (!world) return 0;
    // The full list is gathered first, so a small `count` limits what is stored and not the work
    // done. As the list is unsorted, the hits kept need not be the nearest: with 5 found and room
    // for 2, the first 2 in list order are stored.
    return CopyInto(world->queries().RaycastAll(origin, direction, maxDistance, layerMask, triggers), results, count);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    return world && world->queries().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, &hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    if (!world) return {};
    return world->queries().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* results,
                                int count, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    if (!world) return 0;
    // Colliders overlapped at the start come first in the list, so they take the available places
    // before any hit found along the way.
    return CopyInto(world->queries().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers),
                    results, count);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    if (!world) return {};
    return world->queries().OverlapSphere(center, radius, layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int count, int layerMask,
                                   QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    if (!world) return 0;
    return CopyInto(world->queries().OverlapSphere(center, radius, layerMask, triggers), results, count);
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    // Collects all overlapping colliders just to learn whether there is one, so it costs as much
    // as OverlapSphere.
    return world && !world->queries().OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace Engine
