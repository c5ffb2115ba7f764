#include "engine/physics/QueryTriggerInteraction.h"

#include <utility>

namespace Engine {

namespace {
constexpr std::pair<QueryTriggerInteraction, std::string_view> kNames[] = {
    {QueryTriggerInteraction::UseGlobal, "UseGlobal"},
    {QueryTriggerInteraction::Ignore, "Ignore"},
    {QueryTriggerInteraction::Collide, "Collide"},
};
}  // namespace

std::string_view ToString(QueryTriggerInteraction value) {
    for (const auto& [v, name] : kNames)
        if (v == value) return name;
    return {};
}

bool Parse(std::string_view text, QueryTriggerInteraction& out) {
    for (const auto& [v, name] : kNames)
        if (name == text) {
            out = v;
            return true;
        }
    return false;
}

}  // namespace Engine
