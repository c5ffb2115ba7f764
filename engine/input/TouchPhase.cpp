/*
 * Converts touch phases to their names and back.
 */
#include "engine/input/TouchPhase.h"

#include <array>

namespace Engine {

namespace {
// Indexed by the enum's numeric value, so the order must match TouchPhase.
constexpr std::array<std::string_view, 5> kNames{"Began", "Moved", "Stationary", "Ended", "Canceled"};
}  // namespace

std::string_view ToString(TouchPhase phase) {
    const auto index = static_cast<size_t>(phase);
    return index < kNames.size() ? kNames[index] : "Began";
}

// Matches the exact spelling, case included; on failure out keeps its value.
bool Parse(std::string_view text, TouchPhase& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) {
            out = static_cast<TouchPhase>(i);
            return true;
        }
    return false;
}

}  // namespace Engine
