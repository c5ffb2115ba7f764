/*
 * Steps angles, smooths values with a damped spring and rounds to powers of two. The angle
 * functions work in degrees and add DeltaAngle's signed result to the start angle, so their
 * results can lie outside [0, 360). SmoothDamp keeps its state in the caller's currentVelocity,
 * which must be passed back on the next step.
 */
#include "engine/math/Mathf.h"

#include <cstdint>

namespace Engine {

float Mathf::DeltaAngle(float current, float target) {
    // Repeat measures the turn in the increasing direction; past 180 the other way is shorter.
    // From 10 to 350 it gives 340, which becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns the target as given: 350 towards 10 by 30 yields 10, not 370.
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // A cheap, accurate-enough approximation of exp(-omega * deltaTime).
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Limiting the distance limits the speed; an infinite maxSpeed leaves change as it is.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;

    // Never overshoot the real target: land on it and stop.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

namespace {

// 64-bit so that the neighbours of large ints never overflow.
std::int64_t NextPowerOfTwo64(std::int64_t value) {
    if (value <= 0) {
        return 0;
    }
    // Subtracting one first keeps exact powers: 8 becomes 7 and ends at 8, while 5 becomes 4,
    // fills to 7 and also ends at 8.
    std::uint64_t v = static_cast<std::uint64_t>(value) - 1u;
    for (unsigned shift = 1u; shift < 64u; shift <<= 1u) {
        v |= v >> shift;
    }
    return static_cast<std::int64_t>(v + 1u);
}

}  // namespace

int Mathf::NextPowerOfTwo(int value) { return static_cast<int>(NextPowerOfTwo64(value)); }

int Mathf::ClosestPowerOfTwo(int value) {
    const std::int64_t next = NextPowerOfTwo64(value);
    const std::int64_t previous = next >> 1;
    // For 6 both distances are 2, so the strict comparison picks 8.
    return static_cast<int>(value - previous < next - value ? previous : next);
}

}  // namespace Engine
