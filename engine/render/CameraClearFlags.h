// CameraClearFlags: what a camera clears before it draws. Skybox clears like SolidColor here:
// the renderer has no sky.
#pragma once

#include <string_view>

namespace Engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

std::string_view ToString(CameraClearFlags value);
bool Parse(std::string_view text, CameraClearFlags& out);

}  // namespace Engine
