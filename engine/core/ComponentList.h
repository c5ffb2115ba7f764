// ComponentList: the components that receive one per-frame hook.
//
// Removal leaves a hole that the next Compact() closes, so a component may disable or destroy
// anything (itself included) while the list is being walked. Each component remembers its slot,
// which makes add and remove O(1).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class ComponentList {
public:
    explicit ComponentList(int slot) : _slot(slot) {}

    void Add(Component* c, int32_t& index) {
        if (index >= 0) return;
        index = static_cast<int32_t>(_items.size());
        _items.push_back(c);
    }
    void Remove(int32_t& index) {
        if (index < 0) return;
        _items[index] = nullptr;
        index = -1;
        ++_holes;
    }

    // Calls fn on every component present when the walk began and not removed since.
    template <class Fn>
    void ForEach(Fn&& fn) {
        const size_t n = _items.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = _items[i]) fn(c);
        Compact();
    }

    size_t size() const { return _items.size() - _holes; }
    int slot() const { return _slot; }

private:
    void Compact();

    std::vector<Component*> _items;
    size_t _holes = 0;
    int _slot;
};

}  // namespace Engine
