/*
 * Converts the query trigger setting to and from text; both directions read one table, so a value
 * added to the enum needs a row there to gain a name.
 */
#include "engine/physics/QueryTriggerInteraction.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<QueryTriggerInteraction, std::string_view> kNames[] = {
    {QueryTriggerInteraction::UseGlobal, "UseGlobal"},
    {QueryTriggerInteraction::Ignore, "Ignore"},
    {QueryTriggerInteraction::Collide, "Collide"},
};
}  // namespace

std::string_view ToString(QueryTriggerInteraction value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, QueryTriggerInteraction& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
