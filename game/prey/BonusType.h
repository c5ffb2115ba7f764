// BonusType: the currency a prey pays when eaten.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Slime::Ingame::Prey {

enum class BonusType : std::int32_t { None = -1, Gold = 0, Gem = 1 };

constexpr std::array<BonusType, 3> EnumValues(BonusType) { return {BonusType::None, BonusType::Gold, BonusType::Gem}; }

// The value's name; "" for a value without one (a number read from content).
std::string_view ToString(BonusType value);
// The exact name of a value; false for anything else.
bool Parse(std::string_view text, BonusType& out);

}  // namespace Slime::Ingame::Prey
