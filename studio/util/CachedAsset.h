// CachedAsset<T>: assets of one type loaded once per path, optionally below a common folder.
//
//   CachedAsset<Engine::TextAsset> texts("text/dialogs");
//   Engine::TextAsset* intro = texts.Get("intro");   // loads "text/dialogs/intro" once
//
// Prefabs and their components (T a component or GameObject) are shared with the scene objects
// cloned from them, so the cache never unloads those; other assets are unloaded when they leave
// the cache. A missing asset is logged and not cached, so a later Get tries again.
#pragma once

#include <filesystem>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quillfern::Util {

template <class T>
class CachedAsset {
    static_assert(std::is_base_of_v<Engine::Object, T>, "CachedAsset caches engine assets");

public:
    static constexpr bool isUnloadable =
        !std::is_base_of_v<Engine::Component, T> && !std::is_same_v<T, Engine::GameObject>;

    CachedAsset() = default;
    explicit CachedAsset(std::string pathBase) : _pathBase(std::move(pathBase)) {}

    const std::string& PathBase() const { return _pathBase; }
    void SetPathBase(std::string pathBase) { _pathBase = std::move(pathBase); }

    bool IsCached(const std::string& path) const { return assets.contains(path); }

    // Paths are relative to PathBase(); the cache is keyed by the path as given.
    T* Get(const std::string& path) {
        if (path.empty()) {
            Engine::Debug::LogError("Get : " + path + "가 Empty 입니다.");
            return nullptr;
        }
        if (auto found = assets.find(path); found != assets.end()) return found->second.get();
        const std::string fullPath =
            _pathBase.empty() ? path : (std::filesystem::path(_pathBase) / path).generic_string();
        T* asset = Engine::Resources::Load<T>(fullPath);
        if (!asset) {
            Engine::Debug::LogError("Get : " + fullPath + "는 존재하지 않는 Asset 입니다.");
            return nullptr;
        }
        assets.emplace(path, asset);
        return asset;
    }

    void Caching(const std::string& path) { Get(path); }

    // nullptr stands for "no list", which is a caller's mistake; an empty list is not.
    void Caching(const std::vector<std::string>* paths) {
        if (!paths) {
            Engine::Debug::LogError("Caching : paths가 null 입니다.");
            return;
        }
        for (const std::string& path : *paths) Get(path);
    }

    bool Remove(const std::string& path) {
        if (path.empty()) {
            Engine::Debug::LogWarning("Remove : path가 Empty 입니다.");
            return false;
        }
        auto found = assets.find(path);
        if (found == assets.end()) return false;
        if constexpr (isUnloadable) Unload(found->second);
        assets.erase(found);
        return true;
    }

    // The asset database keeps no reference counts, so there is no sweep for assets nothing
    // uses any more: the cache unloads exactly the assets it loaded (when T is unloadable).
    void Clear() {
        if constexpr (isUnloadable)
            for (const auto& [path, asset] : assets) Unload(asset);
        assets.clear();
    }

private:
    static void Unload(const Engine::Ref<T>& asset) {
        if (asset) Engine::Resources::UnloadAsset(asset.get());
    }

    std::unordered_map<std::string, Engine::Ref<T>> assets;
    std::string _pathBase;
};

}  // namespace Quillfern::Util
