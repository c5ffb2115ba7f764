// UiBatch: a run of 2D-layer triangles drawn with one call: the sprite texture they sample (none
// when they only use colours and glyphs), the layer of their canvas (world-space canvases are
// culled by each camera's mask) and where they sit in the frame's vertex list.
#pragma once

#include <cstddef>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace Engine {

struct UiBatch {
    Ref<Sprite> texture;
    bool worldSpace = false;
    int layer = 0;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
};

}  // namespace Engine
