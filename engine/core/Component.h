// Component: the base of everything attached to a GameObject.
//
// Override the lifecycle hooks you need; the frame loop calls only the per-frame hooks a class
// actually overrides, so an empty base costs nothing per frame. Order of the hooks:
//   Awake, OnEnable    when the object is instantiated or first becomes active
//   Start              before the component's first Update
//   FixedUpdate        every fixed step (0.02 s of game time), before the physics step
//   Update             every frame
//   LateUpdate         every frame, after animation
//   OnDisable          when disabled, deactivated or destroyed
//   OnDestroy          when destroyed (only if Awake ran)
// Disabling a component stops its Update calls but not its routines; deactivating the object or
// destroying the component stops its routines.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/serialize/SerializedType.h"

namespace Engine {

class GameObject;
class Transform;
class PlayerLoop;
class SerializedType;
class Collider;
class Collision;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    const std::string& name() const override;
    void SetName(std::string name) override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // ---- Routines ------------------------------------------------------------------------------
    // Runs the routine at once up to its first suspension. Fails (logged, empty handle) when the
    // object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // The registered type of this component (name, fields), or nullptr for unregistered classes.
    const SerializedType* type() const { return _type; }

    // ---- Lifecycle -----------------------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics messages, sent by the physics step to every component of the objects involved
    // (disabled components included), and trigger exits also when a collider leaves the world.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}

    // Which per-frame hooks a class overrides; filled in when the component is created.
    enum Hook : uint8_t { HookUpdate = 1, HookLateUpdate = 2, HookFixedUpdate = 4 };
    template <class T>
    static constexpr uint8_t HooksOf();

private:
    friend class GameObject;
    friend class PlayerLoop;
    friend class ObjectCloner;
    friend class ObjectBuilder;
    friend class ComponentList;
    friend class TypeRegistry;

    GameObject* _gameObject = nullptr;
    const SerializedType* _type = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable is owed
    bool _startQueued = false;
    bool _startedRoutines = false;  // lets teardown skip the routine scan
    uint8_t _hooks = 0;
    int32_t _loopIndex[3] = {-1, -1, -1};
};

template <class T>
constexpr uint8_t Component::HooksOf() {
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= HookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= HookFixedUpdate;
    return hooks;
}

}  // namespace Engine
