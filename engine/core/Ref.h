// Ref<T>: a weak, generation-checked handle to an engine object.
//
// A Ref reads as empty once its object has been destroyed, so "if (ref)" is the engine's
// "the object still exists". Keep Refs in fields; never keep the raw pointer get() returns
// beyond the current call.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/ObjectRegistry.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) _handle = object->RegistryHandle();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Object>)
            return ObjectRegistry::Resolve(_handle);
        else
            return static_cast<T*>(ObjectRegistry::Resolve(_handle));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset() { _handle = {}; }

    // Two Refs are equal when they were made from the same object (whether or not it still
    // lives); comparing with nullptr asks whether the object is gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        auto a = _handle, b = other.Handle();
        return a.index == b.index && (a.index == 0 || a.generation == b.generation);
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    ObjectRegistry::Handle Handle() const { return _handle; }

private:
    ObjectRegistry::Handle _handle;
};

// Checked down- or cross-cast of a Ref; empty when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& r) const noexcept {
        auto h = r.Handle();
        return std::hash<uint64_t>{}((uint64_t(h.index) << 32) | h.generation);
    }
};
