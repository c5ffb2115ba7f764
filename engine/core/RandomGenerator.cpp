/*
 * Holds a four-word xorshift state that Seed fills and NextU32 advances, so equal seeds give equal
 * sequences.
 */
#include "engine/core/RandomGenerator.h"

namespace Engine {

void RandomGenerator::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (uint32_t& word : _s) {
        x += 0x9E3779B97F4A7C15ull;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = static_cast<uint32_t>(z ^ (z >> 31));
    }
    // From an all-zero state NextU32 would return 0 forever, so one bit is forced on.
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

uint32_t RandomGenerator::NextU32() {
    uint32_t t = _s[0] ^ (_s[0] << 11);
    _s[0] = _s[1];
    _s[1] = _s[2];
    _s[2] = _s[3];
    _s[3] = _s[3] ^ (_s[3] >> 19) ^ t ^ (t >> 8);
    return _s[3];
}

float RandomGenerator::Value() {
    // 24 bits over 2^24 - 1 so that both 0 and 1 can come up.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

}  // namespace Engine
