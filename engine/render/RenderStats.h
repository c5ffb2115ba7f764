// RenderStats: what the renderer drew in one frame.
#pragma once

#include <cstdint>

namespace Engine {

struct RenderStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int cameras = 0;
};

}  // namespace Engine
