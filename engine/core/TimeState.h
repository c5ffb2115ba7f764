// TimeState: the clocks of one engine instance, advanced by Runtime once per frame.
#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

namespace Engine {

class TimeState {
public:
    // Starts a frame that lasted `unscaledDelta` seconds of unscaled (and, simulated, real) time.
    void BeginFrame(double unscaledDelta, double realtime);
    // True while another fixed step fits into the frame; advances the fixed clock when it does.
    bool NextFixedStep();
    double Now(Clock clock) const;

    double time = 0;            // scaled game time
    double deltaTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1;
    int64_t frameCount = 0;
    bool inFixedTimeStep = false;
};

}  // namespace Engine
