// PreyRarityType: how a prey pays experience: Special prey give a share of the slime's current need.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Slime::Ingame::Prey {

enum class PreyRarityType : std::int32_t { Unknown = -1, Default = 0, Elite = 10, Special = 1000 };

constexpr std::array<PreyRarityType, 4> EnumValues(PreyRarityType) {
    return {PreyRarityType::Unknown, PreyRarityType::Default, PreyRarityType::Elite, PreyRarityType::Special};
}

// The value's name; "" for a value without one (a number read from content).
std::string_view ToString(PreyRarityType value);
// The exact name of a value; false for anything else.
bool Parse(std::string_view text, PreyRarityType& out);

}  // namespace Slime::Ingame::Prey
