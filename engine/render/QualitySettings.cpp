/*
 * Passes the static shadow distance calls to the current RenderModule; without one, reading gives
 * 0 and setting does nothing.
 */
#include "engine/render/QualitySettings.h"

#include "engine/render/RenderModule.h"

namespace Engine {

float QualitySettings::shadowDistance() {
    const RenderModule* module = RenderModule::Find();
    return module ? module->shadowDistance() : 0.0f;
}

void QualitySettings::SetShadowDistance(float distance) {
    if (RenderModule* module = RenderModule::Find()) module->SetShadowDistance(distance);
}

}  // namespace Engine
