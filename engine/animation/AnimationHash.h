// The integer id of a parameter, state or tag name (Animator::StringToHash): equal names give
// equal ids in every run, so callers may hash their fixed names once.
// The empty name is 0.
#pragma once

#include <string_view>

namespace Engine {

int AnimationHash(std::string_view name);

}  // namespace Engine
