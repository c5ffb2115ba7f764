/*
 * Takes snapshots of a scene for display. Tree flattens the object hierarchy into a list whose
 * order and depth values keep its shape, and Components gathers one object's field values. Both
 * build new vectors on each call, so later scene changes appear only after calling again.
 */
#include "engine/devtools/SceneBrowserModel.h"

#include "engine/core/Component.h"
#include "engine/core/HideFlags.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

bool Listed(const GameObject& object) { return !HasFlag(object.hideFlags(), HideFlags::HideInHierarchy); }

// Appends the object, then recurses into its children, so parents precede descendants. The caller
// checks Listed first; skipping an object there drops its whole subtree.
void Walk(GameObject& object, int depth, std::vector<SceneBrowserModel::Node>& out) {
    const Transform& transform = object.transform();
    SceneBrowserModel::Node node;
    node.object = &object;
    node.name = object.name();
    node.depth = depth;
    node.activeSelf = object.activeSelf();
    // An index and not a reference, because the recursive calls grow the vector and may move its
    // elements.
    const size_t index = out.size();
    out.push_back(std::move(node));
    for (size_t i = 0; i < transform.childCount(); ++i) {
        GameObject& child = transform.GetChild(i).gameObject();
        if (!Listed(child)) continue;
        out[index].hasChildren = true;
        Walk(child, depth + 1, out);
    }
}

}  // namespace

std::vector<SceneBrowserModel::Node> SceneBrowserModel::Tree(const Scene& scene) {
    std::vector<Node> out;
    std::vector<GameObject*> roots;
    scene.GetRootGameObjects(roots);
    for (GameObject* root : roots)
        if (Listed(*root)) Walk(*root, 0, out);
    return out;
}

std::vector<SceneBrowserModel::ComponentFields> SceneBrowserModel::Components(GameObject& object) {
    std::vector<ComponentFields> out;
    const GameObject* root = &object.transform().root().gameObject();

    ComponentFields transform;
    transform.type = "Transform";
    nlohmann::json scratch;
    JsonWriter writer(scratch, root);
    const Transform& t = object.transform();
    for (const auto& [name, value] :
         {std::pair<const char*, Vector3>{"position", t.localPosition()}, {"rotation", t.localEulerAngles()}, {"scale", t.localScale()}}) {
        FieldBrowser::Entry entry;
        entry.name = name;
        // The writer puts the value into the entry's own JSON; scratch only serves to construct
        // the writer.
        writer.Write(entry.shown, value);
        transform.fields.push_back(std::move(entry));
    }
    out.push_back(std::move(transform));

    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.componentAt(i);
        if (dynamic_cast<Transform*>(&component)) continue;  // listed first, by its own values
        ComponentFields entry;
        entry.component = &component;
        entry.enabled = component.enabled();
        const SerializedType* type = component.type();
        entry.type = type ? type->name : "(unregistered component)";
        // A component without a type or a browse function still gets its entry, with an empty
        // field list.
        if (type && type->browse) {
            FieldBrowser browser(root);
            type->browse(component, browser);
            // The browser is discarded after this block, so its collected fields can be moved out.
            entry.fields = std::move(browser.fields);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace Engine
