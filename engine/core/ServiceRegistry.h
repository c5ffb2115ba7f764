// ServiceRegistry: the process-wide singletons of the engine instance, by type.
//
// Whatever the game calls a singleton (managers, facades, the ad manager, ...) lives here, so a
// fresh engine instance starts with none of them. Services are destroyed in reverse order of
// creation when the registry is cleared or destroyed.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ~ServiceRegistry() { Clear(); }
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    template <class T>
    T* Find() const {
        for (const auto& e : _entries)
            if (e.type == typeid(T)) return static_cast<T*>(e.object.get());
        return nullptr;
    }

    // The service of type T, created with its default constructor on first use.
    template <class T>
    T& Get() {
        if (T* t = Find<T>()) return *t;
        return Set<T>(std::make_unique<T>());
    }

    template <class T>
    T& Set(std::unique_ptr<T> object) {
        Remove<T>();
        T& ref = *object;
        _entries.push_back({typeid(T), std::shared_ptr<void>(std::move(object))});
        return ref;
    }

    template <class T>
    void Remove() {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->type == typeid(T)) {
                auto keep = std::move(it->object);
                _entries.erase(it);
                return;
            }
    }

    void Clear() {
        while (!_entries.empty()) {
            auto keep = std::move(_entries.back().object);
            _entries.pop_back();
        }
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    std::vector<Entry> _entries;
};

}  // namespace Engine
