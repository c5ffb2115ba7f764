// Time: the clocks of the current engine instance, with the engine's names.
//
// Inside FixedUpdate, time() and deltaTime() read the fixed clock, as the engine's physics code
// expects. frameCount() counts started frames; it is 1 during the first frame.
#pragma once

#include <cstdint>

namespace Engine {

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static bool inFixedTimeStep();
};

}  // namespace Engine
