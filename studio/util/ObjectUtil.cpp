/*
 * Holds the non-template half of ObjectUtil. The untyped Instantiate and the header's
 * GameObject-based templates both go through Clone, which checks the prefab, instantiates it and
 * passes the new transform to Place. The component-based template skips Clone but shares Place and
 * the log helpers, so a change to those reaches it too.
 */
#include "studio/util/ObjectUtil.h"

#include "engine/core/Debug.h"
#include "studio/util/HierarchyExtensions.h"

namespace Quillfern::Util {

Engine::GameObject* ObjectUtil::Instantiate(const Engine::GameObject* prefab, Engine::Transform* parent,
                                            Engine::Vector3 pos, Engine::Vector3 scale, Engine::Quaternion rot) {
    return Clone(prefab, parent, pos, scale, rot, {});
}

Engine::GameObject* ObjectUtil::Clone(const Engine::GameObject* prefab, Engine::Transform* parent, Engine::Vector3 pos,
                                      Engine::Vector3 scale, Engine::Quaternion rot, std::string_view typeName) {
    // Also catches a failed load: LoadAndInstantiate by path passes the result of Resources::Load
    // straight in.
    if (!prefab) {
        LogPrefabMissing();
        return nullptr;
    }
    Engine::GameObject* clone = Engine::Object::Instantiate(*prefab, parent);
    if (!clone) {
        LogCloneFailed(typeName);
        return nullptr;
    }
    Place(clone->transform(), pos, scale, rot);
    return clone;
}

// Values are relative to the parent: under an unrotated, unscaled parent at (10, 0, 0), pos (1, 0,
// 0) lands at world (11, 0, 0).
void ObjectUtil::Place(Engine::Transform& tf, Engine::Vector3 pos, Engine::Vector3 scale, Engine::Quaternion rot) {
    tf.SetLocalPosition(pos);
    tf.SetLocalScale(scale);
    tf.SetLocalRotation(rot);
}

void ObjectUtil::SafeDestroy(const Engine::Ref<Engine::Component>& t) {
    // Takes down the whole GameObject, sibling components included.
    if (Engine::Component* component = t.get()) Engine::Object::Destroy(&component->gameObject());
}

void ObjectUtil::ChangeLayerWithAllChilds(Engine::GameObject* go, int layer) {
    if (go) HierarchyExtensions::SetLayerWithChildren(*go, layer);
}

void ObjectUtil::LogPrefabMissing() { Engine::Debug::LogError("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다."); }

void ObjectUtil::LogCloneFailed(std::string_view typeName) {
    std::string message = "[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.";
    if (!typeName.empty()) message.append(" type: ").append(typeName);
    Engine::Debug::LogError(message);
}

void ObjectUtil::LogComponentMissing(std::string_view typeName) {
    Engine::Debug::LogError(std::string("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: ").append(typeName));
}

}  // namespace Quillfern::Util
