// PreyType: what kind of prey an object is.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Slime::Ingame::Prey {

enum class PreyType : std::int32_t { Unknown = -1, StandingObject = 0, NPC = 1 };

constexpr std::array<PreyType, 3> EnumValues(PreyType) {
    return {PreyType::Unknown, PreyType::StandingObject, PreyType::NPC};
}

// The value's name; "" for a value without one (a number read from content).
std::string_view ToString(PreyType value);
// The exact name of a value; false for anything else.
bool Parse(std::string_view text, PreyType& out);

}  // namespace Slime::Ingame::Prey
