// ParticleTextureSheetAnimationModule: particles drawn from a sheet of numTilesX × numTilesY
// tiles, numbered row by row from the top left. frameOverTime gives, over a particle's life, how
// far through its tiles (0..1) it is; the walk repeats cycleCount times in a life. A whole-sheet
// animation walks every tile, a single-row one the tiles of row `rowIndex`.
#pragma once

#include "engine/particles/MinMaxCurve.h"
#include "engine/particles/ParticleSystemAnimationMode.h"

namespace Engine {

struct ParticleTextureSheetAnimationModule {
    bool enabled = false;
    int numTilesX = 1;
    int numTilesY = 1;
    ParticleSystemAnimationMode animation = ParticleSystemAnimationMode::WholeSheet;
    int rowIndex = 0;
    MinMaxCurve frameOverTime = MinMaxCurve(1.f, AnimationCurve::Linear(0, 0, 1, 1));
    int cycleCount = 1;

    int frameCount() const;
    // The tile shown at a point of a particle's life.
    int FrameAt(float normalizedAge, float randomValue) const;

    template <class A>
    void Serialize(A& a) {
        a.Field("enabled", enabled);
        a.Field("numTilesX", numTilesX);
        a.Field("numTilesY", numTilesY);
        a.Field("animation", animation);
        a.Field("rowIndex", rowIndex);
        a.Field("frameOverTime", frameOverTime);
        a.Field("cycleCount", cycleCount);
    }
};

}  // namespace Engine
