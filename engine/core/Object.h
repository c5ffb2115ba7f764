// Object: the base of everything the engine owns and Ref<T> can name (game objects, components,
// assets). It carries a name, hide flags and the registry slot that makes Refs safe.
//
// The static calls are the engine's object operations: Instantiate clones a live object or a
// prefab asset, Destroy is deferred to the end of the frame, DontDestroyOnLoad keeps a root
// object across scene loads.
#pragma once

#include <string>

#include "engine/core/HideFlags.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class Transform;
class Component;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    HideFlags hideFlags() const { return _hideFlags; }
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }
    int GetInstanceID() const { return static_cast<int>(_handle.index); }
    ObjectRegistry::Handle RegistryHandle() const { return _handle; }

    // ---- Object operations -------------------------------------------------------------------
    // Clones `original` (a scene object or a prefab asset) with its children and components; the
    // clone is named "<name>(Clone)", is a root of the active scene or a child of `parent`, and
    // has run Awake and OnEnable when it is active.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // Clones the object that carries `original` and returns the clone's matching component.
    template <class T>
    static T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false);

    // Destroys a game object (with its children) or a component at the end of the frame, or
    // after `delay` seconds of game time.
    static void Destroy(Object* object, float delay = 0);
    static void Destroy(const Ref<Object>& object, float delay = 0) { Destroy(object.get(), delay); }
    // Destroys now; for tools and tests, never from inside the object's own callbacks.
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

private:
    std::string _name;
    HideFlags _hideFlags = HideFlags::None;
    ObjectRegistry::Handle _handle;
};

}  // namespace Engine
