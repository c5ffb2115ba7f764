/*
 * Converts a player's running state to and from text through one shared table, which keeps the
 * spellings of both directions the same.
 */
#include "engine/animation/PlayState.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<PlayState, std::string_view> kNames[] = {
    {PlayState::Paused, "Paused"},
    {PlayState::Playing, "Playing"},
};
}  // namespace

std::string_view ToString(PlayState value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, PlayState& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
