/*
 * ToString and Parse read the same name table, so a listed value's text parses back to that value.
 * A new enumerator needs an entry here.
 */
#include "game/prey/BonusType.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Slime::Ingame::Prey {

namespace {

constexpr std::pair<BonusType, std::string_view> kNames[] = {
    {BonusType::None, "None"},
    {BonusType::Gold, "Gold"},
    {BonusType::Gem, "Gem"},
};

}  // namespace

std::string_view ToString(BonusType value) { return Engine::EnumText::Name(kNames, value); }

bool Parse(std::string_view text, BonusType& out) { return Engine::EnumText::Value(kNames, text, out); }

}  // namespace Slime::Ingame::Prey
