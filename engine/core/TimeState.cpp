/*
 * Each frame advances the variable clocks first, then the fixed clock catches up with scaled time
 * in whole steps.
 */
#include "engine/core/TimeState.h"

#include <algorithm>

namespace Engine {

void TimeState::BeginFrame(double unscaledDelta, double realtime) {
    ++frameCount;
    // With the default maximum, a 0.5 s hitch counts as 1/3 s, so unscaledTime can fall behind
    // realtimeSinceStartup.
    unscaledDeltaTime = std::clamp(unscaledDelta, 0.0, maximumDeltaTime);
    unscaledTime += unscaledDeltaTime;
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    realtimeSinceStartup = realtime;
}

// At time 0.05 with 0.02 steps, fixedTime reaches 0.04 and the third call returns false.
bool TimeState::NextFixedStep() {
    // A small tolerance keeps 0.02 s steps from slipping a frame through rounding.
    if (timeScale <= 0 || fixedTime + fixedDeltaTime > time + 1e-9) return false;
    fixedTime += fixedDeltaTime;
    return true;
}

double TimeState::Now(Clock clock) const {
    switch (clock) {
        case Clock::Scaled: return time;
        case Clock::Unscaled: return unscaledTime;
        case Clock::Realtime: return realtimeSinceStartup;
    }
    return time;
}

}  // namespace Engine
