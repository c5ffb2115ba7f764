/*
 * Builds game objects, ties them to a parent or scene, and keeps their active state and component
 * list. Creation runs through Place, which hands ownership over before it works out whether the
 * object is active; components arrive through Attach, which tells the player loop about them.
 * Asset objects share this code but stay inactive and are never reported to the loop.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// The Transform takes slot 0 of the component list; the destructor relies on that position.
GameObject::GameObject(Passkey, std::string name, std::unique_ptr<Transform> transform) {
    SetName(std::move(name));
    if (!transform) transform = std::make_unique<Transform>();
    _transform = transform.get();
    _transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

// Popping from the back destroys the Transform last, so the other components can still reach it
// from their destructors.
GameObject::~GameObject() {
    // Children first: their components may still look at this object while they go.
    _transform->_children.clear();
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Place(std::make_unique<GameObject>(Passkey{}, std::move(name)), parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return Place(CreateDetachedUI(std::move(name)), parent);
}

std::unique_ptr<GameObject> GameObject::CreateDetachedUI(std::string name) {
    return std::make_unique<GameObject>(Passkey{}, std::move(name), std::make_unique<RectTransform>());
}

GameObject* GameObject::Place(std::unique_ptr<GameObject> owned, Transform* parent) {
    GameObject* go = owned.get();
    Runtime& r = Runtime::Current();
    // While a tree is being built its objects stay inactive; AwakeTree activates them at the end.
    const bool building = r.Loop().callbacksSuspended();
    // A child of an asset becomes an asset itself and so stays inactive, whatever its parent's
    // flags say.
    if (parent) {
        parent->AdoptChild(std::move(owned));
        go->_isAsset = parent->gameObject()._isAsset;
        go->_activeInHierarchy = !building && !go->_isAsset && parent->gameObject()._activeInHierarchy;
    } else {
        r.Scenes().active().AdoptRoot(std::move(owned));
        go->_activeInHierarchy = !building;
    }
    return go;
}

const SerializedType* GameObject::RegisteredType(const std::type_info& type) {
    return Runtime::Current().Types().Find(std::type_index(type));
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::make_unique<GameObject>(Passkey{}, std::move(name));
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (_isAsset) return;
    const Transform* parent = _transform->parent();
    // A root counts as having an active parent only once a scene holds it, so a detached object
    // just records the flag. Likewise, switching on a child of an inactive parent leaves the
    // hierarchy state false and the loop is not called.
    const bool parentActive = parent ? parent->gameObject()._activeInHierarchy : _scene != nullptr;
    const bool now = active && parentActive;
    if (now != _activeInHierarchy) Runtime::Current().Loop().OnActivationChanged(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (dynamic_cast<Transform*>(component.get())) {
        Debug::LogError("[GameObject - AddComponent] '" + name() + "' already has a Transform.");
        return nullptr;
    }
    // Read before the move: function arguments have no fixed evaluation order, so reading it
    // inside the call could use an emptied pointer.
    const uint8_t hooks = component->_hooks;
    return Attach(std::move(component), hooks);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    Component* c = component.get();
    c->_gameObject = this;
    c->_hooks = hooks;
    _components.push_back(std::move(component));
    // Comes last, so the loop sees a component that already has its owner, its hooks and its place
    // in the list.
    if (!_isAsset) Runtime::Current().Loop().OnAttached(*c);
    return c;
}

void GameObject::RemoveComponent(Component* component) {
    for (auto it = _components.begin(); it != _components.end(); ++it)
        if (it->get() == component) {
            // The component is held here until the list entry is gone, so its destructor runs
            // against a list that no longer contains it.
            auto owned = std::move(*it);
            _components.erase(it);
            return;
        }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _transform->_children) child->SetSceneRecursive(scene);
}

void GameObject::MarkAssetRecursive() {
    _isAsset = true;
    _activeInHierarchy = false;
    for (auto& child : _transform->_children) child->MarkAssetRecursive();
}

// Depth-first search over an explicit stack. The last object pushed is looked at first, so when
// names repeat, a match among the survivors is found before one in the active scene.
GameObject* GameObject::Find(std::string_view name) {
    std::vector<GameObject*> stack;
    auto& scenes = Runtime::Current().Scenes();
    for (Scene* s : {&scenes.active(), &scenes.dontDestroyOnLoad()})
        for (size_t i = 0; i < s->rootCount(); ++i) stack.push_back(&s->rootAt(i));
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Skips the whole subtree, since nothing below an inactive object can be active.
        if (!go->_activeInHierarchy) continue;
        if (go->name() == name) return go;
        for (auto& child : go->_transform->_children) stack.push_back(child.get());
    }
    return nullptr;
}

}  // namespace Engine
