/*
 * Converts pulse kinds to names and back through one shared table, so the two directions cannot
 * disagree.
 */
#include "platform/haptics/HapticType.h"

#include "engine/core/EnumText.h"

namespace Platform {

namespace {
// A new HapticType value needs a row here as well, since ToString and Parse are both given only
// this table to search.
constexpr std::pair<HapticType, std::string_view> kNames[] = {
    {HapticType::Selection, "Selection"},     {HapticType::Success, "Success"},
    {HapticType::Warning, "Warning"},         {HapticType::Failure, "Failure"},
    {HapticType::LightImpact, "LightImpact"}, {HapticType::MediumImpact, "MediumImpact"},
    {HapticType::HeavyImpact, "HeavyImpact"}, {HapticType::RigidImpact, "RigidImpact"},
    {HapticType::SoftImpact, "SoftImpact"},   {HapticType::None, "None"},
};
}  // namespace

std::string_view ToString(HapticType type) { return Engine::EnumText::Name(kNames, type); }
bool Parse(std::string_view text, HapticType& out) { return Engine::EnumText::Value(kNames, text, out); }

}  // namespace Platform
