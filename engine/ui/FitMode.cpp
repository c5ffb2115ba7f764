/*
 * Converts fit modes to text and back through one shared table of names.
 */
#include "engine/ui/FitMode.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// Both directions depend on these rows, so a new mode must be added here.
constexpr std::pair<FitMode, std::string_view> kNames[] = {
    {FitMode::Unconstrained, "Unconstrained"},
    {FitMode::MinSize, "MinSize"},
    {FitMode::PreferredSize, "PreferredSize"},
};
}  // namespace

std::string_view ToString(FitMode value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, FitMode& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
