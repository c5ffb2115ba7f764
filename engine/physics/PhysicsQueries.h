// PhysicsQueries: ray casts, sphere casts and sphere overlaps against the colliders of one world,
// filtered by layer mask and by whether triggers count. Casts report the first surface they meet
// on the way out: a collider the ray starts inside is not hit, and a sphere cast reports
// colliders the sphere already overlaps at its start only in the all-hits form (distance 0,
// point zero, normal against the direction), as the engine does. The all-hits forms give one hit
// per collider, unsorted; their results live until the next query.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btVector3;

namespace Engine {

class Collider;
class PhysicsWorld;

class PhysicsQueries {
public:
    explicit PhysicsQueries(PhysicsWorld& world);

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    const std::vector<RaycastHit>& RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                              int layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, RaycastHit* hit);
    const std::vector<RaycastHit>& SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance, int layerMask, QueryTriggerInteraction triggers);
    const std::vector<Collider*>& OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                QueryTriggerInteraction triggers);

    // ---- For the Bullet callbacks --------------------------------------------------------------------
    bool Accepts(const btCollisionObject& object, int layerMask, bool triggers) const;
    Collider* ColliderOf(const btCollisionObject& object) const;
    static void KeepNearest(std::vector<RaycastHit>& hits, const RaycastHit& hit);

private:
    bool HitTriggers(QueryTriggerInteraction triggers) const;
    // How far along a ray from `origin` anything can be hit: the distance at which it leaves the
    // world's bounds grown by `pad`, at most maxDistance; 0 when it misses them.
    float Reach(const btVector3& origin, const btVector3& direction, float maxDistance, float pad) const;
    // The slots of the colliders a sphere overlaps; fills _overlapSlots.
    void Overlaps(const Vector3& center, float radius, int layerMask, bool triggers);
    void Sweep(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
               bool triggers, RaycastHit* nearest, std::vector<RaycastHit>* all);

    PhysicsWorld& _world;
    std::vector<RaycastHit> _hits;
    std::vector<Collider*> _colliders;
    std::vector<int> _overlapSlots;
};

}  // namespace Engine
