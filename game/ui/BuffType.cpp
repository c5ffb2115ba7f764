/*
 * Converts buffs to names and back through one table, so both directions agree. A new buff needs a
 * row here, or it prints as empty text and cannot be parsed; a failed Parse leaves out unchanged.
 */
#include "game/ui/BuffType.h"

#include <utility>

namespace Slime::Ingame {

namespace {

constexpr std::array<std::pair<BuffType, std::string_view>, 3> kNames{{
    {BuffType::Unknown, "Unknown"},
    {BuffType::StartBigger, "StartBigger"},
    {BuffType::SpeedUp_X1_5, "SpeedUp_X1_5"},
}};

}  // namespace

std::string_view ToString(BuffType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return "";
}

bool Parse(std::string_view text, BuffType& out) {
    for (const auto& [value, name] : kNames)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}

}  // namespace Slime::Ingame
