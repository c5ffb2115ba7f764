// PhysicsWorld: the physics module of an engine instance, on Bullet. Every Runtime creates one;
// colliders and rigid bodies register with it while they are enabled on active objects.
//
// Each physics step (after FixedUpdate):
//   1. sync: colliders whose transforms changed (Transform::hasChanged) or whose shape changed
//      move their Bullet proxies; dynamic bodies whose transforms were set are teleported;
//   2. Bullet steps once by the fixed step (no substeps);
//   3. dynamic bodies write their poses back to their transforms;
//   4. the touching pairs are read from Bullet's contact manifolds and OnTriggerEnter/Stay/Exit
//      and OnCollisionEnter/Stay/Exit are sent (see ContactTracker).
//
// In Bullet every collider is one collision object (its proxy), static or kinematic, that the
// queries and the trigger pairs use; a dynamic rigid body is one more object, a rigid body whose
// compound shape holds its solid colliders, which takes part in the collisions. The world watches
// the transforms that carry colliders (TransformWatcher), and a proxy that did not move in the
// last step sleeps, so a step costs what moves and what touches, not what exists. Queries see the
// world as of the last step (or the last SyncTransforms); new colliders are placed when they
// register.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/TransformWatcher.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsSettings.h"

namespace Engine {

class Collider;
class LayerTable;
class Transform;
class Rigidbody;

class PhysicsWorld : public EngineModule, private TransformWatcher {
public:
    // Reads the settings (gravity, layer collisions) from `settingsFile` when it exists.
    PhysicsWorld(const std::filesystem::path& settingsFile, const LayerTable& layers);
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The module of the current engine instance, or nullptr.
    static PhysicsWorld* Find();

    void PhysicsStep(float dt) override;
    // Brings the proxies up to date with the transforms now, as a step does before simulating.
    void SyncTransforms();

    const PhysicsSettings& settings() const { return _settings; }
    void SetGravity(const Vector3& gravity);
    void SetQueriesHitTriggers(bool hit) { _settings.queriesHitTriggers = hit; }
    void SetLayerCollision(int layerA, int layerB, bool collides);

    PhysicsQueries& queries() { return _queries; }

    // Seconds the last step took in all, and inside Bullet's stepSimulation.
    struct StepTimes {
        double step = 0;
        double bullet = 0;
    };
    const StepTimes& lastStepTimes() const { return _times; }
    size_t pairCount() const { return _contacts.pairCount(); }
    btDiscreteDynamicsWorld& bulletWorld() { return *_world; }

    // ---- Used by the physics components ------------------------------------------------------------
    void Register(Collider& collider);
    // Leaves the world; the collider's touching pairs end and their exits are sent before this returns.
    void Unregister(Collider& collider);
    // Leaves the world without callbacks (a collider destroyed without being disabled first).
    void Forget(Collider& collider);
    // Leaves and enters again (the trigger flag changed).
    void Reregister(Collider& collider);
    void MarkShapeDirty(const Collider& collider);
    Rigidbody* AttachedRigidbody(const Collider& collider) const;
    Bounds ColliderBounds(const Collider& collider) const;

    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void ModeChanged(Rigidbody& body);
    void PropertiesChanged(Rigidbody& body);
    void QueueMove(Rigidbody& body);
    // The Bullet body of a dynamic rigid body, or nullptr (kinematic or not registered).
    btRigidBody* DynamicBody(const Rigidbody& body) const;

private:
    friend class ContactTracker;
    friend class PhysicsQueries;
    struct PairFilter;

    // What a Bullet object stands for (its user index 2); its user index is the slot.
    static constexpr int kProxyKind = 1;  // a collider's proxy
    static constexpr int kBodyKind = 2;   // a dynamic rigid body

    // A transform that carries colliders or a dynamic body; its index is the transform's watch tag.
    struct Watch {
        Transform* transform = nullptr;  // nullptr while the record is free
        std::vector<int> colliders;      // collider slots on the transform
        int body = -1;                   // the dynamic body on the transform
        bool queued = false;             // in _changed
        bool handled = false;            // the step already followed the change (a body's write-back)
    };
    void TransformChanged(int tag) override;
    int WatchTransform(Transform& transform);
    void ReleaseWatch(int watch);
    void ReleaseColliderSlot(int slot);
    void Teleport(int body, bool boxes);
    void Sync(bool boxes);
    // Carries out the MovePosition and MoveRotation calls since the last step.
    void ApplyMoves();

    // ---- Rules: which objects meet --------------------------------------------------------------------
    bool ObjectsMeet(const btCollisionObject& a, const btCollisionObject& b) const;
    bool ProxiesMeet(int a, int b) const;
    bool BodyMeetsProxy(int body, int proxy) const;
    bool BodiesMeet(int a, int b) const;
    // Whether a touching pair of colliders produces callbacks (and goes on producing them).
    bool PairQualifies(int a, int b, bool trigger) const;
    bool IsDynamicPart(int slot) const { return _colliders[slot].body >= 0 && _bodies[_colliders[slot].body].body; }
    int LayerOf(int slot) const;
    // The collider slot behind a Bullet object, for a compound child by its index.
    int SlotOf(const btCollisionObject& object, int childIndex) const;

    // ---- Colliders ------------------------------------------------------------------------------------
    int ResolveBody(const Collider& collider, int excludedBody) const;
    void Attach(int slot, int body);
    void ApplyRole(int slot);
    void PlaceProxy(int slot);
    // Places a moved proxy; `boxes` also updates its broadphase box (a step leaves that to Bullet).
    void UpdateProxy(int slot, uint32_t step, bool boxes);
    void ReplaceShape(int slot);
    void Wake(int slot, uint32_t untilStep);
    void SleepUnmoved(uint32_t step);
    void Detach(int slot);
    void Readd(int slot);

    // ---- Bodies ---------------------------------------------------------------------------------------
    void MakeDynamic(int body);
    void MakeKinematic(int body);
    void RebuildCompound(int body);
    void ApplyMass(int body);
    void ApplyProperties(int body);
    void PrepareDynamics(float dt);
    void WriteBack(uint32_t step);

    PhysicsSettings _settings;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<PairFilter> _filter;

    std::vector<ColliderSlot> _colliders;
    std::vector<int> _freeColliders;
    std::vector<BodySlot> _bodies;
    std::vector<int> _freeBodies;
    std::vector<int> _dynamic;       // slots of dynamic bodies
    std::vector<int> _pendingMoves;  // bodies with a MovePosition or MoveRotation waiting
    std::vector<Watch> _watches;
    std::vector<int> _freeWatches;
    std::vector<int> _changed;      // watches whose transforms changed since the last sync
    std::vector<int> _dirtyShapes;  // colliders whose shape parameters changed
    std::vector<int> _moved;        // scratch: colliders that moved in this sync
    std::vector<int> _awake;        // colliders whose proxies are active
    std::vector<int> _movedCompounds;
    uint32_t _step = 0;  // completed steps
    uint32_t _syncs = 0;

    ContactTracker _contacts{*this};
    PhysicsQueries _queries{*this};
    StepTimes _times;
};

}  // namespace Engine
