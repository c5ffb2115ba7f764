// BuffType: the one-play buffs the player unlocks before a play. A buff's name, in lower case,
// is part of its preference key, so the names never change.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Slime::Ingame {

enum class BuffType : std::int32_t { Unknown = -1, StartBigger = 0, SpeedUp_X1_5 = 1 };

constexpr std::array<BuffType, 3> EnumValues(BuffType) {
    return {BuffType::Unknown, BuffType::StartBigger, BuffType::SpeedUp_X1_5};
}

// The value's name; "" for a value without one.
std::string_view ToString(BuffType type);
// The exact name of a value; false for anything else.
bool Parse(std::string_view text, BuffType& out);

}  // namespace Slime::Ingame
