// RenderSettings: the scene's lighting values (ambient light).
#pragma once

#include "engine/math/Color.h"

namespace Engine {

class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(Color color);
};

}  // namespace Engine
