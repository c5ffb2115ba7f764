// Random: the engine's random numbers, drawn from the current instance's seeded generator, so a
// headless run with a fixed --seed is reproducible.
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform in [min, max]: both ends can come up.
    static float Range(float min, float max);
    // Uniform in [min, max): max never comes up; min when the range is empty.
    static int Range(int min, int max);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();
};

}  // namespace Engine
