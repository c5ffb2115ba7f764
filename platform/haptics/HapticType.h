#pragma once

#include <string_view>

namespace Platform {

// The vibration pulses a phone's haptics service offers; the game uses LightImpact and MediumImpact.
enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

std::string_view ToString(HapticType type);
bool Parse(std::string_view text, HapticType& out);

}  // namespace Platform
