/*
 * Picks the sheet tile for a particle's age, treating tile and cycle counts below 1 as 1.
 */
#include "engine/particles/ParticleTextureSheetAnimationModule.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int ParticleTextureSheetAnimationModule::frameCount() const { return std::max(numTilesX, 1) * std::max(numTilesY, 1); }

int ParticleTextureSheetAnimationModule::FrameAt(float normalizedAge, float randomValue) const {
    const int tilesX = std::max(numTilesX, 1);
    const int count = frameCount();
    const float progress =
        frameOverTime.Evaluate(normalizedAge, randomValue) * static_cast<float>(std::max(cycleCount, 1));
    // Only the fraction counts, which makes the walk repeat: a curve value of 0.75 with 2 cycles
    // gives 1.5, so 0.5, tile 8 of a 4 by 4 sheet.
    const float t = std::clamp(progress - std::floor(progress), 0.f, 1.f);
    const int frame = animation == ParticleSystemAnimationMode::SingleRow
                          ? tilesX * std::clamp(rowIndex, 0, std::max(numTilesY, 1) - 1) +
                                std::min(static_cast<int>(t * tilesX), tilesX - 1)
                          : static_cast<int>(t * static_cast<float>(count));
    // A fraction rounded up to 1 would give count itself; the remainder keeps the index inside the
    // sheet.
    return frame % count;
}

}  // namespace Engine
