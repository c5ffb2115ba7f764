// GameObject: a node of the scene: a name, a layer, an active flag, a Transform and components.
//
// A game object is created in the active scene (GameObject::Create) or by instantiating a prefab;
// the scene owns root objects and each Transform owns its children, so destroying an object
// destroys its subtree. Keep Ref<GameObject>, never the raw pointer.
#pragma once

#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates an active object at the origin, a root of the active scene or a child of `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // An object owned by the caller and outside every scene; prefab assets are built this way.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    // The same with a RectTransform in place of the Transform (UI elements).
    static GameObject* CreateUI(std::string name = "GameObject", Transform* parent = nullptr);
    static std::unique_ptr<GameObject> CreateDetachedUI(std::string name);

    ~GameObject() override;

    Transform& transform() const { return *_transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // True for the objects of a loaded prefab asset: they are templates and never run.
    bool isPrefabAsset() const { return _isAsset; }

    // ---- Components ---------------------------------------------------------------------------
    template <class T>
    T* AddComponent();
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    size_t componentCount() const { return _components.size(); }
    Component& componentAt(size_t index) const { return *_components[index]; }

    // An active object with this name in the active scene or among the survivors, or nullptr.
    static GameObject* Find(std::string_view name);

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class PlayerLoop;
    friend class Object;
    friend class ObjectBuilder;
    friend class ObjectCloner;

    struct Passkey {};

public:
    GameObject(Passkey, std::string name, std::unique_ptr<Transform> transform = nullptr);

private:
    static const SerializedType* RegisteredType(const std::type_info& type);
    static GameObject* Place(std::unique_ptr<GameObject> owned, Transform* parent);
    // Whether a children search that skips inactive objects looks at this one.
    bool VisibleTo(bool includeInactive) const {
        return includeInactive || (_isAsset ? _activeSelf : _activeInHierarchy);
    }
    Component* Attach(std::unique_ptr<Component> component, uint8_t hooks);
    void RemoveComponent(Component* component);
    void SetSceneRecursive(Scene* scene);
    void MarkAssetRecursive();

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isAsset = false;
    bool _destroying = false;
};

}  // namespace Engine

#include "engine/core/Transform.h"

namespace Engine {

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every GameObject already has a Transform");
    auto component = std::make_unique<T>();
    component->_type = RegisteredType(typeid(T));
    return static_cast<T*>(Attach(std::move(component), Component::HooksOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!VisibleTo(includeInactive)) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (size_t i = 0; i < _transform->childCount(); ++i)
        if (T* t = _transform->GetChild(i).gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!VisibleTo(includeInactive)) return;
    GetComponents(out);
    for (size_t i = 0; i < _transform->childCount(); ++i)
        _transform->GetChild(i).gameObject().GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = _transform; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

template <class T>
T* Object::Instantiate(const T& original, Transform* parent, bool worldPositionStays) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject&>(original), parent, worldPositionStays);
    } else {
        const GameObject& source = original.gameObject();
        GameObject* clone = Instantiate(source, parent, worldPositionStays);
        if (!clone) return nullptr;
        // The clone's component at the same position in the list as the original's.
        for (size_t i = 0; i < source.componentCount(); ++i)
            if (&source.componentAt(i) == &original) return dynamic_cast<T*>(&clone->componentAt(i));
        return clone->GetComponent<T>();
    }
}

}  // namespace Engine
