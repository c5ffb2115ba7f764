// ObjectRegistry: the generation-checked slot table behind Ref<T>.
//
// Every engine object takes a slot when it is constructed and gives it back when it is destroyed;
// giving it back bumps the slot's generation, so every handle to the old object reads as empty.
// The table belongs to the engine instance; Resolve() reads the table of the current instance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

class ObjectRegistry {
public:
    struct Handle {
        uint32_t index = 0;  // 0 is the empty handle
        uint32_t generation = 0;
    };

    ObjectRegistry();
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    Handle Register(Object* object);
    void Unregister(Handle handle);
    size_t LiveCount() const { return _live; }

    // Calls fn(Object*) for every live object, in slot order. Objects created by fn are not visited.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        const size_t n = _slots.size();
        for (size_t i = 1; i < n && i < _slots.size(); ++i)
            if (_slots[i].object) fn(_slots[i].object);
    }

    static Object* Resolve(Handle handle) {
        const ObjectRegistry* r = s_current;
        if (!r || handle.index == 0 || handle.index >= r->_slots.size()) return nullptr;
        const Slot& s = r->_slots[handle.index];
        return s.generation == handle.generation ? s.object : nullptr;
    }

private:
    friend class Runtime;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    size_t _live = 0;
    ObjectRegistry* _previous = nullptr;

    static inline ObjectRegistry* s_current = nullptr;
};

}  // namespace Engine
