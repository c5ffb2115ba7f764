// ObjectUtil: creating scene objects from templates (prefab assets or live objects) and placing
// them in one call.
//
//   auto* slime = ObjectUtil::LoadAndInstantiate<Unit>("Prefabs/Slime", field, spawnPoint);
//   auto* gem = ObjectUtil::LoadAndInstantiate<Gem>(gemId, _gemRoot);     // through PrefabLoader
//
// The clone is parented first, then gets the local position, scale and rotation given (origin,
// unit scale and no rotation when left out). Every failure is logged and answers nullptr; a
// clone that lacks the requested component stays in the scene.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "studio/util/PrefabLoader.h"
#include "studio/util/TypeName.h"

namespace Quillfern::Util {

class ObjectUtil final {
public:
    ObjectUtil() = delete;

    static Engine::GameObject* Instantiate(const Engine::GameObject* prefab, Engine::Transform* parent = nullptr,
                                           Engine::Vector3 pos = Engine::Vector3::zero(),
                                           Engine::Vector3 scale = Engine::Vector3::one(),
                                           Engine::Quaternion rot = Engine::Quaternion::identity());

    // The clone's T (found on its root object), or the clone itself for T = GameObject.
    template <class T>
        requires(std::is_same_v<T, Engine::GameObject> || std::is_base_of_v<Engine::Component, T>)
    static T* Instantiate(const Engine::GameObject* prefab, Engine::Transform* parent = nullptr,
                          Engine::Vector3 pos = Engine::Vector3::zero(), Engine::Vector3 scale = Engine::Vector3::one(),
                          Engine::Quaternion rot = Engine::Quaternion::identity()) {
        Engine::GameObject* clone = Clone(prefab, parent, pos, scale, rot, TypeName::Of<T>());
        if (!clone) return nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return clone;
        } else {
            T* component = clone->GetComponent<T>();
            if (!component) LogComponentMissing(TypeName::Of<T>());
            return component;
        }
    }

    // Clones the object that carries `prefab` and answers the clone's matching component.
    template <class T>
        requires std::is_base_of_v<Engine::Component, T>
    static T* Instantiate(const T* prefab, Engine::Transform* parent = nullptr,
                          Engine::Vector3 pos = Engine::Vector3::zero(), Engine::Vector3 scale = Engine::Vector3::one(),
                          Engine::Quaternion rot = Engine::Quaternion::identity()) {
        if (!prefab) {
            LogPrefabMissing();
            return nullptr;
        }
        T* clone = Engine::Object::Instantiate<T>(*prefab, parent);
        if (!clone) {
            LogCloneFailed(TypeName::Of<T>());
            return nullptr;
        }
        Place(clone->transform(), pos, scale, rot);
        return clone;
    }

    // The prefab asset at `path` (content-relative, as Resources::Load).
    template <class T>
    static T* LoadAndInstantiate(std::string_view path, Engine::Transform* parent = nullptr,
                                 Engine::Vector3 pos = Engine::Vector3::zero(),
                                 Engine::Vector3 scale = Engine::Vector3::one(),
                                 Engine::Quaternion rot = Engine::Quaternion::identity()) {
        return Instantiate<T>(Engine::Resources::Load<Engine::GameObject>(path), parent, pos, scale, rot);
    }

    // The template PrefabLoader keeps for T under `key`.
    template <class T>
        requires std::is_base_of_v<Engine::Component, T>
    static T* LoadAndInstantiate(int key, Engine::Transform* parent = nullptr,
                                 Engine::Vector3 pos = Engine::Vector3::zero(),
                                 Engine::Vector3 scale = Engine::Vector3::one(),
                                 Engine::Quaternion rot = Engine::Quaternion::identity()) {
        const T* prefab = PrefabLoader::Instance().GetPrefab<T>(key);
        return Instantiate<T>(prefab, parent, pos, scale, rot);
    }

    // Destroys t's object (at the end of the frame); nothing when t is already gone.
    static void SafeDestroy(const Engine::Ref<Engine::Component>& t);
    static void ChangeLayerWithAllChilds(Engine::GameObject* go, int layer);

private:
    // typeName is empty for the untyped form, whose failure message names no type.
    static Engine::GameObject* Clone(const Engine::GameObject* prefab, Engine::Transform* parent, Engine::Vector3 pos,
                                     Engine::Vector3 scale, Engine::Quaternion rot, std::string_view typeName);
    static void Place(Engine::Transform& tf, Engine::Vector3 pos, Engine::Vector3 scale, Engine::Quaternion rot);
    static void LogPrefabMissing();
    static void LogCloneFailed(std::string_view typeName);
    static void LogComponentMissing(std::string_view typeName);
};

}  // namespace Quillfern::Util
