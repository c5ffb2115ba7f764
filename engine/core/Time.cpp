/*
 * Static accessors forward to the TimeState of the current Runtime, so they need a current one,
 * and the values change with it. The clocks are kept as double and narrowed to float on return.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
TimeState& State() { return Runtime::Current().Clocks(); }
}  // namespace

// The fixed-step flag picks the clock here and in deltaTime(), so the same game code works in both
// kinds of update.
double Time::timeAsDouble() {
    const TimeState& s = State();
    return s.inFixedTimeStep ? s.fixedTime : s.time;
}
float Time::time() { return static_cast<float>(timeAsDouble()); }
float Time::deltaTime() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return State().realtimeSinceStartup; }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
// The floor keeps the step positive; with a zero step NextFixedStep would advance nothing and keep
// returning true.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::maximumDeltaTime() { return static_cast<float>(State().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(seconds, 0.0001f); }
float Time::timeScale() { return static_cast<float>(State().timeScale); }
// Zero pauses scaled time, and negative scales are treated as zero so time cannot run backwards.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
int64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedTimeStep; }

}  // namespace Engine
