/*
 * Looks layer names up in the current runtime's table and packs them into bit masks, so these
 * calls need a running runtime.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/LayerTable.h"
#include "engine/core/Runtime.h"

namespace Engine {

int LayerMask::NameToLayer(std::string_view name) { return Runtime::Current().Layers().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return Runtime::Current().Layers().LayerToName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Layers 0 and 5 give 1 | 32 = 33; an unknown name is -1, which must not reach the shift.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace Engine
