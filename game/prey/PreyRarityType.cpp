/*
 * ToString and Parse share one table that pairs each enumerator with its name. The lookup goes by
 * these pairs, not by position, so the gaps between the values (0, 10, 1000) do not matter.
 */
#include "game/prey/PreyRarityType.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Slime::Ingame::Prey {

namespace {

constexpr std::pair<PreyRarityType, std::string_view> kNames[] = {
    {PreyRarityType::Unknown, "Unknown"},
    {PreyRarityType::Default, "Default"},
    {PreyRarityType::Elite, "Elite"},
    {PreyRarityType::Special, "Special"},
};

}  // namespace

std::string_view ToString(PreyRarityType value) { return Engine::EnumText::Name(kNames, value); }

bool Parse(std::string_view text, PreyRarityType& out) { return Engine::EnumText::Value(kNames, text, out); }

}  // namespace Slime::Ingame::Prey
