/*
 * Hands out slots and reuses freed ones last-in, first-out; the generation tells successive
 * occupants of a slot apart.
 */
#include "engine/core/ObjectRegistry.h"

namespace Engine {

// Slot 0 is created up front and never handed out, keeping index 0 for the empty handle.
ObjectRegistry::ObjectRegistry() : _slots(1) {
    _previous = s_current;
    s_current = this;
}

ObjectRegistry::~ObjectRegistry() {
    if (s_current == this) s_current = _previous;
}

ObjectRegistry::Handle ObjectRegistry::Register(Object* object) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[index].object = object;
    ++_live;
    return {index, _slots[index].generation};
}

void ObjectRegistry::Unregister(Handle handle) {
    if (handle.index == 0 || handle.index >= _slots.size()) return;
    Slot& s = _slots[handle.index];
    // A stale handle must not free the slot's new occupant.
    if (s.generation != handle.generation) return;
    s.object = nullptr;
    ++s.generation;
    --_live;
    _free.push_back(handle.index);
}

}  // namespace Engine
