// ParticleVertex: one vertex of the particle and trail geometry: world position, texture
// coordinate (v = 0 at the texture's top edge) and colour.
#pragma once

namespace Engine {

struct ParticleVertex {
    float x = 0, y = 0, z = 0;
    float u = 0, v = 0;
    float r = 1, g = 1, b = 1, a = 1;
};

}  // namespace Engine
