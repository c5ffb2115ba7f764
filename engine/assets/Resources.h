// Resources: loads assets of the content folder by path, as the engine's Resources.Load.
//
//   GameObject* prefab = Resources::Load<GameObject>("Prefabs/Slime");
//   auto* settings = Resources::Load<StageGlobalSettings>("Settings/StageGlobalSettings");
//   auto* text = Resources::Load<TextAsset>("text/statics/versions");
//
//   Sprite* coin = Resources::Load<Sprite>("UI/Icons/Coin");        // content/UI/Icons/Coin.png
//
// Assets are cached: loading a path twice gives the same object. Keep Refs to them. A missing
// sprite or sprite sheet is logged (the UI has nothing to show); other missing assets are not.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

class Resources {
public:
    template <class T>
    static T* Load(std::string_view path) {
        AssetDatabase& db = Runtime::Current().Assets();
        if constexpr (std::is_same_v<T, GameObject>) {
            return db.LoadPrefab(path);
        } else if constexpr (std::is_base_of_v<Component, T>) {
            GameObject* prefab = db.LoadPrefab(path);
            return prefab ? prefab->GetComponent<T>() : nullptr;
        } else if constexpr (std::is_same_v<T, Sprite>) {
            return db.LoadSprite(path, true);
        } else if constexpr (std::is_same_v<T, SpriteSheet>) {
            return db.LoadSpriteSheet(path, true);
        } else {
            return dynamic_cast<T*>(db.Load(path, typeid(T)));
        }
    }
    static Object* Load(std::string_view path) { return Runtime::Current().Assets().Load(path, typeid(Object)); }
    static void UnloadAsset(const Object* asset) { Runtime::Current().Assets().Unload(asset); }
};

}  // namespace Engine
