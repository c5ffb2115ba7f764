/*
 * Drives component callbacks: activation leads to Awake and OnEnable, a queue then delivers Start,
 * and only started components enter the per-phase update lists. Destruction is queued with a due
 * time and carried out by ProcessDestroys, or at once by DestroyNow. A callback may disable or
 * destroy the very object being handled, so the code holds Refs and tests them again after user
 * code runs. Flags on the component record which callbacks have run, and they are set before the
 * call so that nested calls see the new state.
 */
#include "engine/core/PlayerLoop.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

// Components of an object as Refs, so callbacks may add or destroy components while we walk.
std::vector<Ref<Component>> Snapshot(const GameObject& go) {
    std::vector<Ref<Component>> list;
    list.reserve(go.componentCount());
    for (size_t i = 0; i < go.componentCount(); ++i) list.emplace_back(&go.componentAt(i));
    return list;
}

// Holding Refs in a separate list lets callbacks reparent or destroy children during the walk.
std::vector<Ref<GameObject>> Children(const GameObject& go) {
    std::vector<Ref<GameObject>> list;
    const Transform& t = go.transform();
    list.reserve(t.childCount());
    for (size_t i = 0; i < t.childCount(); ++i) list.emplace_back(&t.GetChild(i).gameObject());
    return list;
}

}  // namespace

PlayerLoop::PlayerLoop() = default;
PlayerLoop::~PlayerLoop() = default;

// ---- Phases ----------------------------------------------------------------------------------------

void PlayerLoop::RunFixedUpdate() {
    _fixedUpdate.ForEach([](Component* c) { c->FixedUpdate(); });
}

void PlayerLoop::RunStart() {
    // Start may create objects whose Start must also run before the Update of this frame.
    for (int round = 0; round < 16 && !_startQueue.empty(); ++round) {
        std::vector<Ref<Component>> queue;
        // Swapping leaves the member queue free for components enabled by a Start. Whatever
        // remains after 16 rounds waits for the next call.
        queue.swap(_startQueue);
        for (const Ref<Component>& ref : queue) {
            Component* c = ref.get();
            if (!c) continue;
            c->_startQueued = false;
            // A component disabled while waiting is dropped here; with its queued flag cleared, a
            // later Enable can queue it again.
            if (c->_started || !c->_enabledCalled) continue;
            c->_started = true;
            c->Start();
            // Joining the lists after Start keeps Update from running first.
            if (ref && ref->_enabledCalled) AddToLists(*ref);
        }
    }
}

void PlayerLoop::RunUpdate() {
    _update.ForEach([](Component* c) { c->Update(); });
}

void PlayerLoop::RunLateUpdate() {
    _lateUpdate.ForEach([](Component* c) { c->LateUpdate(); });
}

void PlayerLoop::ProcessDestroys(double now) {
    // OnDestroy may destroy more objects; they go in this frame too.
    for (int round = 0; round < 16 && !_destroyQueue.empty(); ++round) {
        std::vector<PendingDestroy> queue;
        queue.swap(_destroyQueue);
        bool destroyedAny = false;
        for (PendingDestroy& entry : queue) {
            if (!entry.object) continue;
            // A negative time is always due. Entries still waiting go back to the queue.
            if (entry.atTime >= 0 && entry.atTime > now) {
                _destroyQueue.push_back(std::move(entry));
                continue;
            }
            DestroyNow(*entry.object);
            destroyedAny = true;
        }
        // Only waiting entries are left, and more rounds would just shuffle them.
        if (!destroyedAny) break;
    }
}

// ---- Lifecycle --------------------------------------------------------------------------------------

void PlayerLoop::AddToLists(Component& c) {
    // Index 0 is update, 1 late update and 2 fixed update; RemoveFromLists relies on the same
    // mapping.
    if (c._hooks & Component::HookUpdate) _update.Add(&c, c._loopIndex[0]);
    if (c._hooks & Component::HookLateUpdate) _lateUpdate.Add(&c, c._loopIndex[1]);
    if (c._hooks & Component::HookFixedUpdate) _fixedUpdate.Add(&c, c._loopIndex[2]);
}

void PlayerLoop::RemoveFromLists(Component& c) {
    _update.Remove(c._loopIndex[0]);
    _lateUpdate.Remove(c._loopIndex[1]);
    _fixedUpdate.Remove(c._loopIndex[2]);
}

void PlayerLoop::Enable(Component& c) {
    if (c._enabledCalled) return;
    // Set before OnEnable, so a nested Enable does nothing and a nested Disable takes effect.
    c._enabledCalled = true;
    Ref<Component> ref(&c);
    c.OnEnable();
    // The Ref is tested first because c may no longer exist.
    if (!ref || !c._enabledCalled) return;
    if (c._started) {
        AddToLists(c);
    } else if (!c._startQueued) {
        c._startQueued = true;
        _startQueue.push_back(ref);
    }
}

void PlayerLoop::Disable(Component& c) {
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    // Leaves the lists before OnDisable runs.
    RemoveFromLists(c);
    c.OnDisable();
}

void PlayerLoop::OnAttached(Component& c) {
    if (_suspended > 0 || !c.gameObject().activeInHierarchy()) return;
    Ref<Component> ref(&c);
    c._awoken = true;
    c.Awake();
    if (ref && c._enabled && c.gameObject().activeInHierarchy()) Enable(c);
}

void PlayerLoop::OnEnabledChanged(Component& c) {
    GameObject& go = c.gameObject();
    // A component not yet awoken is left alone; Activate enables it later if its flag is set.
    if (_suspended > 0 || go.isPrefabAsset() || !go.activeInHierarchy() || !c._awoken) return;
    if (c._enabled)
        Enable(c);
    else
        Disable(c);
}

void PlayerLoop::Activate(GameObject& go) {
    for (const Ref<Component>& ref : Snapshot(go)) {
        if (!ref || !go._activeInHierarchy) return;
        Component& c = *ref;
        if (!c._awoken) {
            // Makes Awake run once, even if the object is activated again.
            c._awoken = true;
            c.Awake();
        }
        if (ref && c._enabled && go._activeInHierarchy) Enable(c);
    }
}

void PlayerLoop::Deactivate(GameObject& go) {
    for (const Ref<Component>& ref : Snapshot(go)) {
        if (!ref) continue;
        Disable(*ref);
        if (ref) ref->StopAllRoutines();
    }
}

void PlayerLoop::OnActivationChanged(GameObject& go) {
    const Transform* parent = go.transform().parent();
    // A root counts as active only while it belongs to a scene.
    const bool parentActive = parent ? parent->gameObject()._activeInHierarchy : go.scene() != nullptr;
    const bool now = go._activeSelf && parentActive && !go._isAsset;
    // Descendants take their state from this object, so no change here means the subtree can be
    // skipped.
    if (now == go._activeInHierarchy) return;
    // Written before the callbacks and the walk over children, both of which read it.
    go._activeInHierarchy = now;
    Ref<GameObject> self(&go);
    if (now)
        Activate(go);
    else
        Deactivate(go);
    if (!self) return;
    for (const Ref<GameObject>& child : Children(go))
        if (child) OnActivationChanged(*child);
}

void PlayerLoop::AwakeTree(GameObject& root) {
    if (_suspended > 0) return;
    OnActivationChanged(root);
}

// ---- Destruction ------------------------------------------------------------------------------------

void PlayerLoop::ScheduleDestroy(Object& object, double atTime) { _destroyQueue.push_back({Ref<Object>(&object), atTime}); }

void PlayerLoop::DestroyNow(Object& object) {
    // The Transform test precedes the Component test, so a Transform is refused and never reaches
    // DestroyComponent.
    if (auto* go = dynamic_cast<GameObject*>(&object))
        DestroyGameObject(*go);
    else if (auto* t = dynamic_cast<Transform*>(&object))
        Debug::LogError("Can't destroy Transform component of '" + t->name() + "'. Destroy the GameObject instead.");
    else if (auto* c = dynamic_cast<Component*>(&object))
        DestroyComponent(*c);
    else
        Debug::LogError("Destroying assets is not permitted: '" + object.name() + "'.");
}

void PlayerLoop::RunDestroyCallbacks(GameObject& go) {
    // Stops a callback that destroys this object again from starting a second teardown.
    go._destroying = true;
    for (const Ref<Component>& ref : Snapshot(go)) {
        if (!ref) continue;
        Component& c = *ref;
        Disable(c);
        if (!ref) continue;
        c.StopAllRoutines();
        // OnDestroy is owed only to components that were awoken, and clearing the flag prevents a
        // repeat.
        if (c._awoken) {
            c._awoken = false;
            c.OnDestroy();
        }
    }
    // The callbacks for the whole tree run before DestroyGameObject releases any of it.
    for (const Ref<GameObject>& child : Children(go))
        if (child && !child->_destroying) RunDestroyCallbacks(*child);
}

void PlayerLoop::DestroyGameObject(GameObject& go) {
    if (go._destroying) return;
    if (go._isAsset) {
        Debug::LogError("Destroying assets is not permitted: '" + go.name() + "'.");
        return;
    }
    Ref<GameObject> ref(&go);
    RunDestroyCallbacks(go);
    if (!ref) return;
    go._activeInHierarchy = false;
    auto owned = go.transform().Detach();
    // Drops the ownership taken from Detach; go must not be used after this.
    owned.reset();
}

void PlayerLoop::DestroyComponent(Component& c) {
    Ref<Component> ref(&c);
    Disable(c);
    if (!ref) return;
    c.StopAllRoutines();
    if (c._awoken) {
        c._awoken = false;
        c.OnDestroy();
    }
    if (!ref) return;
    // A callback that enabled the component again may have put it back on the lists, so it is
    // taken off once more before removal.
    RemoveFromLists(c);
    c.gameObject().RemoveComponent(&c);
}

}  // namespace Engine
