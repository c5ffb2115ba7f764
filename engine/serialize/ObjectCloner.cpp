/*
 * Copies a game object tree in two passes with callbacks suspended. CloneTree creates every object
 * and component and records each pair in the CloneContext; CopyFields then copies the field
 * values, which needs the full map because a field may refer to any object in the tree. Clone runs
 * both, resumes callbacks, settles the world pose and wakes the finished tree last.
 */
#include "engine/serialize/ObjectCloner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/serialize/CloneContext.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return ObjectCloner::Clone(original, parent, worldPositionStays);
}

GameObject* ObjectCloner::Clone(const GameObject& original, Transform* parent, bool worldPositionStays) {
    // Refused before anything is created or suspended; the caller gets null and must check for it.
    if (parent && parent->gameObject().isPrefabAsset()) {
        Debug::LogError("[Object - Instantiate] cannot instantiate into a prefab asset ('" + parent->name() + "').");
        return nullptr;
    }
    PlayerLoop& loop = Runtime::Current().Loop();
    CloneContext ctx;
    // Keeps callbacks from running on clones whose fields are not copied yet.
    loop.SuspendCallbacks();
    GameObject* clone = CloneTree(original, parent, ctx, true);
    CopyFields(original, ctx);
    loop.ResumeCallbacks();

    Transform& t = clone->transform();
    // CloneTree copied the local pose, so the clone would move with its new parent: a root at x =
    // 5 cloned under a plain parent at x = 10 lands at 15. Setting the world pose brings it back
    // to 5. Scale is not adjusted and stays the original's local scale.
    if (parent && worldPositionStays) {
        const Transform& source = original.transform();
        t.SetPositionAndRotation(source.position(), source.rotation());
    }
    // Comes last so that the clone wakes with its fields copied and its final position set.
    loop.AwakeTree(*clone);
    return clone;
}

GameObject* ObjectCloner::CloneTree(const GameObject& original, Transform* parent, CloneContext& ctx, bool root) {
    // Only the top object gets the suffix, as in "Slime(Clone)"; descendants keep their names, so
    // paths below the root still match.
    std::string name = root ? original.name() + "(Clone)" : original.name();
    const auto* sourceRect = dynamic_cast<const RectTransform*>(&original.transform());
    GameObject* go = sourceRect ? GameObject::CreateUI(std::move(name), parent) : GameObject::Create(std::move(name), parent);
    go->_activeSelf = original._activeSelf;
    go->_layer = original._layer;
    go->_tag = original._tag;
    go->SetHideFlags(original.hideFlags());
    const Transform& source = original.transform();
    go->transform().SetLocalPositionAndRotation(source.localPosition(), source.localRotation());
    go->transform().SetLocalScale(source.localScale());
    // The static cast relies on CreateUI having made a RectTransform, which is why the same test
    // chose the creation call.
    if (sourceRect) static_cast<RectTransform&>(go->transform()).CopyLayoutFrom(*sourceRect);
    // The object and its transform are mapped separately, since a field may refer to either.
    ctx.Map(&original, go);
    ctx.Map(&source, &go->transform());

    const TypeRegistry& types = Runtime::Current().Types();
    for (size_t i = 0; i < original.componentCount(); ++i) {
        const Component& c = original.componentAt(i);
        // The transform came with the new object and was copied above, so attaching another is
        // avoided.
        if (&c == &source) continue;
        // Such a component gets no map entry, so references to it keep pointing at the original's
        // component.
        if (!c.type()) {
            Debug::LogError("[Object - Instantiate] a component of '" + original.name() +
                            "' has an unregistered type; the clone leaves it out.");
            continue;
        }
        Component* copy = go->Attach(types.CreateComponent(*c.type()), c.type()->hooks);
        copy->_enabled = c._enabled;
        ctx.Map(&c, copy);
    }
    for (size_t i = 0; i < source.childCount(); ++i)
        CloneTree(source.GetChild(i).gameObject(), &go->transform(), ctx, false);
    return go;
}

void ObjectCloner::CopyFields(const GameObject& original, CloneContext& ctx) {
    for (size_t i = 0; i < original.componentCount(); ++i) {
        const Component& c = original.componentAt(i);
        if (!c.type()) continue;
        // Remap returns its argument when there is no entry, so the comparison below keeps an
        // unmapped component from being copied onto itself.
        Object* copy = ctx.Remap(const_cast<Component*>(&c));
        if (copy != &c) c.type()->copy(*copy, c, ctx);
    }
    const Transform& t = original.transform();
    for (size_t i = 0; i < t.childCount(); ++i) CopyFields(t.GetChild(i).gameObject(), ctx);
}

}  // namespace Engine
