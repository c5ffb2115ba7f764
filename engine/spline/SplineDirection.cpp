/*
 * Converts a SplineDirection to its name and back; both ways use the one kNames table, so a new
 * value needs a single row there.
 */
#include "engine/spline/SplineDirection.h"

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<SplineDirection, std::string_view> kNames[] = {
    {SplineDirection::Forward, "Forward"},
    {SplineDirection::Backward, "Backward"},
};
}  // namespace

std::string_view ToString(SplineDirection value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, SplineDirection& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
