// ParticleSizeOverLifetimeModule: a factor on each particle's start size over its life (0..1).
#pragma once

#include "engine/particles/MinMaxCurve.h"

namespace Engine {

struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size = MinMaxCurve(1.f, AnimationCurve::Linear(0, 0, 1, 1));

    float sizeMultiplier() const { return size.multiplier(); }
    void SetSizeMultiplier(float value) { size.SetMultiplier(value); }

    template <class A>
    void Serialize(A& a) {
        a.Field("enabled", enabled);
        a.Field("size", size);
    }
};

}  // namespace Engine
