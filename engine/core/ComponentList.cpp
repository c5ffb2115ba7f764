/*
 * Closes the holes left by removals in one in-order pass, rewriting each surviving component's
 * stored index to match.
 */
#include "engine/core/ComponentList.h"

namespace Engine {

void ComponentList::Compact() {
    if (_holes == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        Component* c = _items[i];
        if (!c) continue;
        c->_loopIndex[_slot] = static_cast<int32_t>(out);
        _items[out++] = c;
    }
    _items.resize(out);
    _holes = 0;
}

}  // namespace Engine
