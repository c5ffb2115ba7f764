/*
 * Turns a JSON node into a game object and repeats this for its children. BuildAsset and
 * BuildInScene differ in how they create the object, then both hand it to Fill, which reads flags,
 * transform, components and finally children, where BuildInScene is called again for each child.
 * Every step shares one ReadContext, so errors carry their place in the tree and references wait
 * there until the caller resolves them. A null result means that the node was not an object.
 */
#include "engine/serialize/ObjectBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/serialize/JsonReader.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Falls back silently when the name is missing or not a string. The node must be an object, which
// both callers check first.
std::string NameOf(const nlohmann::json& node) {
    auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : "GameObject";
}

}  // namespace

std::unique_ptr<GameObject> ObjectBuilder::BuildAsset(const nlohmann::json& node, ReadContext& ctx) {
    if (!node.is_object()) {
        ctx.Error("a prefab must be a JSON object");
        return nullptr;
    }
    // The kind of transform is settled at creation, so the node is searched for "rectTransform"
    // before anything else is read.
    auto root = node.contains("rectTransform") ? GameObject::CreateDetachedUI(NameOf(node))
                                               : GameObject::CreateDetached(NameOf(node));
    // Marked while the tree is only its root, so Fill already works on an asset when it attaches
    // components and adds children.
    root->MarkAssetRecursive();
    Fill(*root, node, ctx);
    return root;
}

GameObject* ObjectBuilder::BuildInScene(const nlohmann::json& node, Transform* parent, ReadContext& ctx) {
    if (!node.is_object()) {
        ctx.Error("an object must be a JSON object");
        return nullptr;
    }
    GameObject* go = node.contains("rectTransform") ? GameObject::CreateUI(NameOf(node), parent)
                                                    : GameObject::Create(NameOf(node), parent);
    Fill(*go, node, ctx);
    return go;
}

void ObjectBuilder::Fill(GameObject& go, const nlohmann::json& node, ReadContext& ctx) {
    JsonReader reader(node, ctx);
    // Written straight into the member; a node without "active" keeps the value the object was
    // created with.
    reader.Field("active", go._activeSelf);
    reader.Field("tag", go._tag);
    // Handled apart from the reader's fields because it may be an index or a name. An index must
    // lie in 0-31, as layer masks hold one bit per layer; on an error the object keeps its layer.
    if (auto it = node.find("layer"); it != node.end()) {
        ReadContext::Scope scope(ctx, "layer");
        if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32) {
            go._layer = it->get<int>();
        } else if (it->is_string() && LayerMask::NameToLayer(it->get<std::string>()) >= 0) {
            go._layer = LayerMask::NameToLayer(it->get<std::string>());
        } else {
            ctx.Error("expected a layer index 0-31 or a layer name of the project");
        }
    }
    if (auto it = node.find("transform"); it != node.end()) {
        ReadContext::Scope scope(ctx, "transform");
        ReadTransform(go, *it, ctx);
    }
    if (auto it = node.find("rectTransform"); it != node.end()) {
        ReadContext::Scope scope(ctx, "rectTransform");
        // The cast is tested because the layout fields exist only on a RectTransform; the same
        // error covers a value that is not an object.
        if (auto* rt = dynamic_cast<RectTransform*>(&go.transform()); rt && it->is_object()) {
            JsonReader reader(*it, ctx);
            rt->Serialize(reader);
            // Applied once after all fields are read, so the layout is not worked out from a
            // half-read set.
            rt->ApplyLayout();
        } else {
            ctx.Error("expected an object with anchorMin, anchorMax, pivot, anchoredPosition and sizeDelta");
        }
    }
    // Components are attached before the children are built, so a reference from here into a child
    // has no target yet; JsonReader defers such paths for this reason.
    if (auto it = node.find("components"); it != node.end()) {
        ReadContext::Scope scope(ctx, "components");
        AddComponents(go, *it, ctx);
    }
    BuildChildren(go, node, ctx);
}

void ObjectBuilder::ReadTransform(GameObject& go, const nlohmann::json& node, ReadContext& ctx) {
    if (!node.is_object()) return ctx.Error("expected an object with position, rotation and scale");
    Transform& t = go.transform();
    // Starting from the current values lets the JSON leave out any of the three: with only
    // "position" given, rotation and scale are set back to what they were.
    Vector3 position = t.localPosition(), scale = t.localScale();
    Quaternion rotation = t.localRotation();
    JsonReader reader(node, ctx);
    reader.Field("position", position);
    reader.Field("rotation", rotation);
    reader.Field("scale", scale);
    t.SetLocalPositionAndRotation(position, rotation);
    t.SetLocalScale(scale);
}

void ObjectBuilder::AddComponents(GameObject& go, const nlohmann::json& list, ReadContext& ctx) {
    if (!list.is_array()) return ctx.Error("expected an array of components");
    const TypeRegistry& types = Runtime::Current().Types();
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        ReadContext::Scope scope(ctx, "[" + std::to_string(i) + "]");
        auto typeIt = entry.is_object() ? entry.find("type") : entry.end();
        // The order of the tests matters: `typeIt` may be dereferenced only after it is known not
        // to be the end. A bad entry is skipped and the next ones are still added.
        if (!entry.is_object() || typeIt == entry.end() || !typeIt->is_string()) {
            ctx.Error("a component needs a \"type\" name");
            continue;
        }
        const std::string typeName = typeIt->get<std::string>();
        const SerializedType* type = types.Find(typeName);
        // A registered type that is not a component is refused like an unknown one, before
        // CreateComponent is asked for it.
        if (!type || !type->isComponent) {
            ctx.Error("unknown component type '" + typeName + "'");
            continue;
        }
        ReadContext::Scope named(ctx, "(" + typeName + ")");
        // Attached before its fields are read, so the component already has its owner and its
        // final address, which deferred references point into.
        Component* c = go.Attach(types.CreateComponent(*type), type->hooks);
        JsonReader reader(entry, ctx);
        // The flag shares the JSON object with the component's own fields, so "type" and "enabled"
        // are taken as member names there.
        reader.Field("enabled", c->_enabled);
        type->read(*c, reader);
    }
}

void ObjectBuilder::BuildChildren(GameObject& go, const nlohmann::json& node, ReadContext& ctx) {
    auto it = node.find("children");
    if (it == node.end()) return;
    ReadContext::Scope scope(ctx, "children");
    if (!it->is_array()) return ctx.Error("expected an array of objects");
    // A child that is not an object is logged by BuildInScene and its null result dropped, so its
    // siblings are still built. The scopes name the place, for example index 2 under "children".
    for (size_t i = 0; i < it->size(); ++i) {
        ReadContext::Scope item(ctx, "[" + std::to_string(i) + "]");
        BuildInScene((*it)[i], &go.transform(), ctx);
    }
}

GameObject* ObjectBuilder::FindBelow(GameObject& root, std::string_view path) {
    if (path.empty() || path == ".") return &root;
    // Only real paths reach Find; a path that matches nothing gives null, which callers must
    // check.
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace Engine
