#include "engine/physics/RigidbodyConstraints.h"

#include <utility>

namespace Engine {

namespace {
constexpr std::pair<RigidbodyConstraints, std::string_view> kNames[] = {
    {RigidbodyConstraints::None, "None"},
    {RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
    {RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
    {RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
    {RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
    {RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
    {RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
    {RigidbodyConstraints::FreezePosition, "FreezePosition"},
    {RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
    {RigidbodyConstraints::FreezeAll, "FreezeAll"},
};
}  // namespace

std::string_view ToString(RigidbodyConstraints value) {
    for (const auto& [v, name] : kNames)
        if (v == value) return name;
    return {};
}

bool Parse(std::string_view text, RigidbodyConstraints& out) {
    for (const auto& [v, name] : kNames)
        if (name == text) {
            out = v;
            return true;
        }
    return false;
}

}  // namespace Engine
