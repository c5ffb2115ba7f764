#include "engine/animation/AnimationHash.h"

#include <cstdint>

namespace Engine {

int AnimationHash(std::string_view name) {
    if (name.empty()) return 0;  // an untagged state's tag
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace Engine
