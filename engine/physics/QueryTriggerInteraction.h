// Whether a physics query reports trigger colliders: as the global setting says (UseGlobal), never
// (Ignore) or always (Collide).
#pragma once

#include <string_view>

namespace Engine {

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

std::string_view ToString(QueryTriggerInteraction value);
bool Parse(std::string_view text, QueryTriggerInteraction& out);

}  // namespace Engine
