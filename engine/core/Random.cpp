/*
 * Turns the current Runtime's generator into ranges, points and rotations. Nothing is stored here,
 * so all callers share one sequence and an extra draw shifts every later result. The sphere and
 * circle functions retry until a point fits, so they use a varying number of draws.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
RandomGenerator& Gen() { return Runtime::Current().Rng(); }
}  // namespace

void Random::InitState(uint64_t seed) { Gen().Seed(seed); }

float Random::value() { return Gen().Value(); }

float Random::Range(float min, float max) { return min + (max - min) * Gen().Value(); }

int Random::Range(int min, int max) {
    if (min == max) return min;
    // Reversed bounds still keep min reachable and max excluded: Range(5, 2) gives 3 plus 0 to 2,
    // so 3 to 5. The 64-bit difference keeps wide spans from overflowing.
    if (min > max) return max + 1 + static_cast<int>(Gen().NextU32() % static_cast<uint32_t>(int64_t(min) - max));
    return min + static_cast<int>(Gen().NextU32() % static_cast<uint32_t>(int64_t(max) - min));
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        // Points too near the centre are redrawn, because normalizing them would divide by almost
        // nothing.
        if (p.sqrMagnitude() > 1e-6f) return p.normalized();
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

Quaternion Random::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    const float u1 = value(), u2 = value() * 6.28318530718f, u3 = value() * 6.28318530718f;
    const float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3));
}

}  // namespace Engine
