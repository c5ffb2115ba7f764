// HierarchyExtensions: layer tests and name look-ups over an object's subtree.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"

namespace Quillfern::Util {

class HierarchyExtensions final {
public:
    HierarchyExtensions() = delete;

    // Whether bit `layer` of the mask is set; layers outside 0..31 are in no mask.
    static bool HasLayer(Engine::LayerMask mask, int layer) { return mask.Contains(layer); }

    // go and its whole subtree, inactive objects included.
    static void SetLayerWithChildren(Engine::GameObject& go, int layer);

    // The first direct child named `name`, or nullptr.
    static Engine::Transform* GetChildWith(const Engine::Transform& parent, std::string_view name);
    // The first object named `name` below root, depth first in child order, or nullptr. Unlike
    // Transform::Find it looks at every depth.
    static Engine::Transform* FindRecursive(const Engine::Transform& root, std::string_view name);
    // The T on the object at `path` below root ("a/b", as Transform::Find), or nullptr.
    template <class T>
    static T* FindComponent(const Engine::Transform& root, std::string_view path) {
        Engine::Transform* found = root.Find(path);
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }
};

}  // namespace Quillfern::Util
