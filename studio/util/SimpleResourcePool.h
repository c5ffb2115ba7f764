// SimpleResourcePool<T>: the engine instance's cache of loaded resources of type T, by path.
//
//   auto* settings = SimpleResourcePool<StageSettings>::GetResource("Settings/Stage");
//
// One cache per type, made on first use and kept in the engine instance's services, so a fresh
// engine instance starts with none. A failed load is logged and not cached.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "studio/util/TypeName.h"

namespace Quillfern::Util {

template <class T>
class SimpleResourcePool {
    static_assert(std::is_base_of_v<Engine::Object, T>, "SimpleResourcePool caches engine assets");

public:
    ~SimpleResourcePool() = default;
    SimpleResourcePool(const SimpleResourcePool&) = delete;
    SimpleResourcePool& operator=(const SimpleResourcePool&) = delete;

    static T* GetResource(const std::string& path) { return Instance().Load(path); }

private:
    SimpleResourcePool() = default;

    static SimpleResourcePool& Instance() {
        Engine::ServiceRegistry& services = Engine::Runtime::Current().Services();
        if (auto* pool = services.Find<SimpleResourcePool>()) return *pool;
        return services.Set(std::unique_ptr<SimpleResourcePool>(new SimpleResourcePool()));
    }

    T* Load(const std::string& path) {
        if (auto found = _loadedResourceSet.find(path); found != _loadedResourceSet.end()) return found->second.get();
        T* resource = Engine::Resources::Load<T>(path);
        if (!resource) {
            Engine::Debug::LogError("[ResourcePool<" + TypeName::Of<T>() +
                                    ">.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: " + path);
            return nullptr;
        }
        _loadedResourceSet.emplace(path, resource);
        return resource;
    }

    std::unordered_map<std::string, Engine::Ref<T>> _loadedResourceSet;
};

}  // namespace Quillfern::Util
