/*
 * Converts ability kinds to and from their names through a single table, and upgrade kinds to
 * ability kinds by arithmetic.
 */
#include "game/data/AbilityType.h"

#include <utility>

namespace Slime::Common::Statics {

namespace {

constexpr std::array<std::pair<AbilityType, std::string_view>, 4> kNames{{
    {AbilityType::Unknown, "Unknown"},
    {AbilityType::Start_Level, "Start_Level"},
    {AbilityType::Game_Time, "Game_Time"},
    {AbilityType::Exp_Multiplier, "Exp_Multiplier"},
}};

}  // namespace

std::string_view ToString(AbilityType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return "";
}

bool Parse(std::string_view text, AbilityType& out) {
    for (const auto& [value, name] : kNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}

AbilityType ToAbilityType(Ingame::UI::Upgrade::UpgradeType type) {
    const auto value = static_cast<std::int32_t>(type);
    // Upgrade values 0, 1 and 2 become 10, 11 and 12, so the two enums must keep matching order; 3
    // or -1 gives Unknown.
    return value >= 0 && value <= 2 ? static_cast<AbilityType>(value + 10) : AbilityType::Unknown;
}

}  // namespace Slime::Common::Statics
