// ParticleColorOverLifetimeModule: a colour multiplied into each particle's start colour over its
// life (0..1).
#pragma once

#include "engine/particles/MinMaxGradient.h"

namespace Engine {

struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;

    template <class A>
    void Serialize(A& a) {
        a.Field("enabled", enabled);
        a.Field("color", color);
    }
};

}  // namespace Engine
