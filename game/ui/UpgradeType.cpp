/*
 * Converts upgrade types to names and back by searching one shared table, so the two directions
 * cannot disagree. A new upgrade needs a row here to be printed or parsed; when Parse fails, out
 * keeps its earlier value.
 */
#include "game/ui/UpgradeType.h"

#include <array>
#include <utility>

namespace Slime::Ingame::UI::Upgrade {

namespace {

constexpr std::array<std::pair<UpgradeType, std::string_view>, 4> kNames{{
    {UpgradeType::Unknown, "Unknown"},
    {UpgradeType::StartLevel, "StartLevel"},
    {UpgradeType::Time, "Time"},
    {UpgradeType::Exp, "Exp"},
}};

}  // namespace

std::string_view ToString(UpgradeType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return "";
}

bool Parse(std::string_view text, UpgradeType& out) {
    for (const auto& [value, name] : kNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}

}  // namespace Slime::Ingame::UI::Upgrade
