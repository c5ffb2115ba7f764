// PlayerLoop: the lifecycle of components: who gets Awake, OnEnable, Start, the per-frame hooks,
// OnDisable and OnDestroy, and when. Runtime drives the phases in the frame order; GameObject and
// Component report activation and enabling here.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class GameObject;
class Object;

class PlayerLoop {
public:
    PlayerLoop();
    ~PlayerLoop();

    // ---- Phases, in frame order ------------------------------------------------------------------
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    // Destroys what Destroy() scheduled for this frame (or whose delay ran out by `now`).
    void ProcessDestroys(double now);

    // ---- Lifecycle events --------------------------------------------------------------------------
    // A component was attached to `owner`: Awake/OnEnable now when the object is active.
    void OnAttached(Component& c);
    void OnEnabledChanged(Component& c);
    // The object's activeInHierarchy changed (the flag already holds the new value); walks the
    // subtree whose effective state changed.
    void OnActivationChanged(GameObject& go);
    // Runs Awake/OnEnable for a freshly built tree (instantiation, scene load).
    void AwakeTree(GameObject& root);

    void ScheduleDestroy(Object& object, double atTime);
    void DestroyNow(Object& object);

    // While suspended, attaching components runs no callbacks (the tree is still being built).
    void SuspendCallbacks() { ++_suspended; }
    void ResumeCallbacks() { --_suspended; }
    bool callbacksSuspended() const { return _suspended > 0; }

    size_t updateCount() const { return _update.size(); }

private:
    void Enable(Component& c);
    void Disable(Component& c);
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void DestroyGameObject(GameObject& go);
    void DestroyComponent(Component& c);
    void RunDestroyCallbacks(GameObject& go);

    ComponentList _update{0}, _lateUpdate{1}, _fixedUpdate{2};
    std::vector<Ref<Component>> _startQueue;
    struct PendingDestroy {
        Ref<Object> object;
        double atTime;
    };
    std::vector<PendingDestroy> _destroyQueue;
    int _suspended = 0;
};

}  // namespace Engine
