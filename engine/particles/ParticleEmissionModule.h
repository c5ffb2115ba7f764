// ParticleEmissionModule: how many particles a system emits: a rate per second of its cycle, a
// rate per world unit its object moves, and bursts at chosen times of the cycle.
#pragma once

#include <vector>

#include "engine/particles/MinMaxCurve.h"
#include "engine/particles/ParticleBurst.h"

namespace Engine {

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.f;
    MinMaxCurve rateOverDistance = 0.f;
    std::vector<ParticleBurst> bursts;

    float rateOverTimeMultiplier() const { return rateOverTime.multiplier(); }
    void SetRateOverTimeMultiplier(float value) { rateOverTime.SetMultiplier(value); }
    float rateOverDistanceMultiplier() const { return rateOverDistance.multiplier(); }
    void SetRateOverDistanceMultiplier(float value) { rateOverDistance.SetMultiplier(value); }
    int burstCount() const { return static_cast<int>(bursts.size()); }

    template <class A>
    void Serialize(A& a) {
        a.Field("enabled", enabled);
        a.Field("rateOverTime", rateOverTime);
        a.Field("rateOverDistance", rateOverDistance);
        a.Field("bursts", bursts);
    }
};

}  // namespace Engine
