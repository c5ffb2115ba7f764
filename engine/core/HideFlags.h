#pragma once

#include <cstdint>

namespace Engine {

// Flags the engine's object listings honour. HideInHierarchy keeps an object out of every listing
// (root enumeration, the developer overlay) while it goes on working.
enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSave = 4,
    HideAndDontSave = 1 | 2 | 4,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(HideFlags value, HideFlags flag) {
    return (static_cast<uint32_t>(value) & static_cast<uint32_t>(flag)) != 0;
}

}  // namespace Engine
