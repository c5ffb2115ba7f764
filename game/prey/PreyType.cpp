/*
 * One table of names serves both ToString and Parse, which keeps the two directions in step. A new
 * kind of prey must be added to it.
 */
#include "game/prey/PreyType.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Slime::Ingame::Prey {

namespace {

constexpr std::pair<PreyType, std::string_view> kNames[] = {
    {PreyType::Unknown, "Unknown"},
    {PreyType::StandingObject, "StandingObject"},
    {PreyType::NPC, "NPC"},
};

}  // namespace

std::string_view ToString(PreyType value) { return Engine::EnumText::Name(kNames, value); }

bool Parse(std::string_view text, PreyType& out) { return Engine::EnumText::Value(kNames, text, out); }

}  // namespace Slime::Ingame::Prey
