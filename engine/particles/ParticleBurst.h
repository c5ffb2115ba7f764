// ParticleBurst: a number of particles emitted at once at a time of the system's cycle, repeated
// `cycleCount` times (0: for the rest of every cycle) every `repeatInterval` seconds, each time
// with the chance `probability`.
#pragma once

#include "engine/particles/MinMaxCurve.h"

namespace Engine {

struct ParticleBurst {
    float time = 0;
    MinMaxCurve count = 30.f;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    float probability = 1;

    ParticleBurst() = default;
    ParticleBurst(float at, MinMaxCurve n) : time(at), count(std::move(n)) {}

    template <class A>
    void Serialize(A& a) {
        a.Field("time", time);
        a.Field("count", count);
        a.Field("cycleCount", cycleCount);
        a.Field("repeatInterval", repeatInterval);
        a.Field("probability", probability);
    }
};

}  // namespace Engine
