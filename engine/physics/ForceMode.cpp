#include "engine/physics/ForceMode.h"

#include <utility>

namespace Engine {

namespace {
constexpr std::pair<ForceMode, std::string_view> kNames[] = {
    {ForceMode::Force, "Force"},
    {ForceMode::Acceleration, "Acceleration"},
    {ForceMode::Impulse, "Impulse"},
    {ForceMode::VelocityChange, "VelocityChange"},
};
}  // namespace

std::string_view ToString(ForceMode value) {
    for (const auto& [v, name] : kNames)
        if (v == value) return name;
    return {};
}

bool Parse(std::string_view text, ForceMode& out) {
    for (const auto& [v, name] : kNames)
        if (name == text) {
            out = v;
            return true;
        }
    return false;
}

}  // namespace Engine
