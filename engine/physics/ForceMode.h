// How Rigidbody::AddForce reads its vector: a force (mass-dependent, over the step), an
// acceleration (mass-independent, over the step), an impulse (mass-dependent, at once) or a
// velocity change (mass-independent, at once).
#pragma once

#include <string_view>

namespace Engine {

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

std::string_view ToString(ForceMode value);
bool Parse(std::string_view text, ForceMode& out);

}  // namespace Engine
