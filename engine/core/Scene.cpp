/*
 * Keeps a scene's root objects in an ordered, owning list. Roots enter through AdoptRoot and leave
 * through ReleaseRoot, which hands ownership to the caller, so dropping its result destroys the
 * object.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex, int handle)
    : _name(std::move(name)), _buildIndex(buildIndex), _handle(handle) {}

// Roots go first, each taking its subtree; they are already detached from the frame loop.
Scene::~Scene() {
    while (!_roots.empty()) _roots.pop_back();
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& root : _roots)
        if (!HasFlag(root->hideFlags(), HideFlags::HideInHierarchy)) out.push_back(root.get());
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object, int index) {
    object->SetSceneRecursive(this);
    // A negative index or one past the end appends.
    if (index < 0 || index >= static_cast<int>(_roots.size()))
        _roots.push_back(std::move(object));
    else
        _roots.insert(_roots.begin() + index, std::move(object));
}

int Scene::IndexOf(const GameObject& object) const {
    for (size_t i = 0; i < _roots.size(); ++i)
        if (_roots[i].get() == &object) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(const GameObject& object) {
    const int i = IndexOf(object);
    // An object that is not a root of this scene yields null and leaves the list unchanged.
    if (i < 0) return nullptr;
    auto owned = std::move(_roots[i]);
    _roots.erase(_roots.begin() + i);
    return owned;
}

// The index counts positions after the object is taken out: in A, B, C, moving A to 1 gives B, A,
// C, and moving it to 2 appends it.
void Scene::MoveRoot(const GameObject& object, int index) {
    auto owned = ReleaseRoot(object);
    if (owned) AdoptRoot(std::move(owned), index);
}

}  // namespace Engine
