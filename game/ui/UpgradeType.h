// UpgradeType: the three upgrades the player buys between plays. The values are stored in the
// stage save record, so they never change.
#pragma once

#include <cstdint>
#include <string_view>

namespace Slime::Ingame::UI::Upgrade {

enum class UpgradeType : std::int32_t { Unknown = -1, StartLevel = 0, Time = 1, Exp = 2 };

// The value's name; "" for a value without one (a number read from a file).
std::string_view ToString(UpgradeType type);
// The exact name of a value; false for anything else.
bool Parse(std::string_view text, UpgradeType& out);

}  // namespace Slime::Ingame::UI::Upgrade
