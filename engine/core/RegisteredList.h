// RegisteredList<T>: the enabled components of one kind that an engine module steps each frame.
// Components add themselves when enabled and remove themselves when disabled, so the frame never
// searches the scene. T keeps its index in a private `_moduleSlot` (declare this list a friend).
// A walk visits the members present when it starts; members removed during the walk are skipped
// and members added during it wait for the next walk.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

template <class T>
class RegisteredList {
public:
    void Add(T& item) {
        if (item._moduleSlot >= 0) return;
        item._moduleSlot = static_cast<int>(_items.size());
        _items.emplace_back(&item);
    }

    void Remove(T& item) {
        const int slot = item._moduleSlot;
        if (slot < 0 || slot >= static_cast<int>(_items.size())) return;
        item._moduleSlot = -1;
        if (_walking > 0) {
            _items[slot].Reset();
            _holes = true;
            return;
        }
        if (slot != static_cast<int>(_items.size()) - 1) {
            _items[slot] = _items.back();
            if (T* moved = _items[slot].get()) moved->_moduleSlot = slot;
        }
        _items.pop_back();
    }

    template <class Fn>
    void ForEach(Fn&& fn) {
        ++_walking;
        const size_t count = _items.size();
        for (size_t i = 0; i < count; ++i)
            if (T* item = _items[i].get()) fn(*item);
        if (--_walking == 0 && _holes) Compact();
    }

    size_t size() const { return _items.size(); }

private:
    void Compact() {
        _holes = false;
        size_t kept = 0;
        for (size_t i = 0; i < _items.size(); ++i) {
            T* item = _items[i].get();
            if (!item) continue;
            item->_moduleSlot = static_cast<int>(kept);
            _items[kept++] = _items[i];
        }
        _items.resize(kept);
    }

    std::vector<Ref<T>> _items;
    int _walking = 0;
    bool _holes = false;
};

}  // namespace Engine
