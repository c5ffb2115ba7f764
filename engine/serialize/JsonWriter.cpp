/*
 * Finds the text that names a referenced object. Describe first tries a path of names below the
 * writer's root, then an asset path, and returns an empty string when neither fits, which Write
 * turns into null.
 */
#include "engine/serialize/JsonWriter.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

// The path of `go` below `root` ("" for root itself), or false when it is not in root's tree.
bool PathBelow(const GameObject& go, const GameObject& root, std::string& out) {
    // Names are gathered from the object upwards and joined in reverse: Mouth, then Body, gives
    // "Body/Mouth".
    std::vector<const std::string*> parts;
    const Transform* t = &go.transform();
    while (t && t != &root.transform()) {
        parts.push_back(&t->gameObject().name());
        t = t->parent();
    }
    // The walk ran past the topmost parent without meeting root, so `out` is left alone.
    if (!t) return false;
    out.clear();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += **it;
    }
    return true;
}

}  // namespace

std::string JsonWriter::Describe(const Object* object) const {
    if (!object) return {};
    const auto* go = dynamic_cast<const GameObject*>(object);
    const auto* component = dynamic_cast<const Component*>(object);
    if (component) go = &component->gameObject();
    // A component is named by its object's path plus its type, as in "Body/Mouth#UnitEatCollider".
    const std::string suffix = component && component->type() ? "#" + component->type()->name : "";

    std::string path;
    // The root object itself is written as ".", because an empty string already means no
    // reference; a component on the root needs only its suffix.
    if (go && _root && PathBelow(*go, *_root, path)) return path.empty() && suffix.empty() ? "." : path + suffix;

    AssetDatabase& assets = Runtime::Current().Assets();
    if (go) {
        const GameObject& top = go->transform().parent() ? const_cast<GameObject*>(go)->transform().root().gameObject() : *go;
        const std::string asset = assets.PathOf(&top);
        // Only the top object of an asset can be named; one deeper inside gives an empty string.
        if (!asset.empty() && &top == go) return "@" + asset + suffix;
        return {};
    }
    const std::string asset = assets.PathOf(object);
    return asset.empty() ? std::string() : "@" + asset;
}

}  // namespace Engine
