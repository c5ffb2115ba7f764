// AbilityType: the ability kinds of the "AbilityData" table (its ability_type column). The
// values are the table's, so they never change.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/ui/UpgradeType.h"

namespace Slime::Common::Statics {

enum class AbilityType : std::int32_t { Unknown = -1, Start_Level = 10, Game_Time = 11, Exp_Multiplier = 12 };

constexpr std::array<AbilityType, 4> EnumValues(AbilityType) {
    return {AbilityType::Unknown, AbilityType::Start_Level, AbilityType::Game_Time, AbilityType::Exp_Multiplier};
}

// The value's name; "" for a value without one (a number read from a table).
std::string_view ToString(AbilityType type);
// The exact name of a value; false for anything else.
bool Parse(std::string_view text, AbilityType& out);

// The ability an upgrade kind buys: StartLevel, Time and Exp are Start_Level, Game_Time and
// Exp_Multiplier; any other kind is Unknown.
AbilityType ToAbilityType(Ingame::UI::Upgrade::UpgradeType type);

}  // namespace Slime::Common::Statics
