// PrefabLoader: component templates of numbered prefabs, loaded on demand by type and id.
//
//   PrefabLoader::Instance().AddResourcePathes({typeid(Monster)}, {"Prefabs/Monster/Monster_{0}"});
//   Monster* template7 = PrefabLoader::Instance().GetPrefab<Monster>(7);   // "Prefabs/Monster/Monster_7"
//
// Each type has one path format whose "{0}" is replaced by the id. Templates are cached per type
// until ClearAllPrefabs; the singleton lives in the engine instance's services.
#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "studio/util/TypeName.h"

namespace Quillfern::Util {

class PrefabLoader final {
public:
    static PrefabLoader& Instance();

    ~PrefabLoader();
    PrefabLoader(const PrefabLoader&) = delete;
    PrefabLoader& operator=(const PrefabLoader&) = delete;

    // Pairs types and formats by position; a later format for a type replaces the earlier one.
    void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

    template <class T>
    T* GetPrefab(int id) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "prefab templates are components");
        auto& prefabs = _resourceSetSet[typeid(T)];
        if (auto found = prefabs.find(id); found != prefabs.end()) return static_cast<T*>(found->second.get());
        const std::string* format = PathFormatOf(typeid(T));
        if (!format) {
            Engine::Debug::LogError(
                "[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: " +
                TypeName::Of<T>());
            return nullptr;
        }
        const std::string path = PathOf(*format, id);
        T* prefab = Engine::Resources::Load<T>(path);
        if (!prefab) {
            Engine::Debug::LogError("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: " + TypeName::Of<T>() +
                                    ",  path: " + path);
            return nullptr;
        }
        prefabs.emplace(id, prefab);
        return prefab;
    }

    template <class T>
    void ClearAllPrefabs() {
        _resourceSetSet.erase(typeid(T));
    }

private:
    PrefabLoader();

    const std::string* PathFormatOf(std::type_index type) const;
    static std::string PathOf(const std::string& format, int id);

    std::unordered_map<std::type_index, std::unordered_map<int, Engine::Ref<Engine::Component>>> _resourceSetSet;
    std::unordered_map<std::type_index, std::string> _resourcePathSet;
};

}  // namespace Quillfern::Util
