// RandomGenerator: the engine instance's seeded generator (xorshift128, seeded through splitmix).
#pragma once

#include <cstdint>

namespace Engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform in [0, 1], both ends included.
    float Value();

private:
    uint32_t _s[4]{};
};

}  // namespace Engine
