/*
 * Walks a transform hierarchy by plain recursion or a loop over direct children, to set layers and
 * find objects by name.
 */
#include "studio/util/HierarchyExtensions.h"

namespace Quillfern::Util {

void HierarchyExtensions::SetLayerWithChildren(Engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    const Engine::Transform& tf = go.transform();
    for (size_t i = 0; i < tf.childCount(); ++i) SetLayerWithChildren(tf.GetChild(i).gameObject(), layer);
}

Engine::Transform* HierarchyExtensions::GetChildWith(const Engine::Transform& parent, std::string_view name) {
    for (size_t i = 0; i < parent.childCount(); ++i)
        if (Engine::Transform& child = parent.GetChild(i); child.name() == name) return &child;
    return nullptr;
}

Engine::Transform* HierarchyExtensions::FindRecursive(const Engine::Transform& root, std::string_view name) {
    for (size_t i = 0; i < root.childCount(); ++i) {
        Engine::Transform& child = root.GetChild(i);
        // The child is tested before its own subtree, and that subtree before the next sibling:
        // with children A (holding an X) and X, the X inside A wins. The root's own name is not
        // tested.
        if (child.name() == name) return &child;
        if (Engine::Transform* found = FindRecursive(child, name)) return found;
    }
    return nullptr;
}

}  // namespace Quillfern::Util
