// QualitySettings: the engine's global quality values (the shadow map's range).
#pragma once

namespace Engine {

class QualitySettings {
public:
    static float shadowDistance();
    static void SetShadowDistance(float distance);
};

}  // namespace Engine
