/*
 * Passes the static ambient light calls to the current RenderModule; without one, reading gives
 * black and setting does nothing.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderModule.h"

namespace Engine {

Color RenderSettings::ambientLight() {
    const RenderModule* module = RenderModule::Find();
    return module ? module->ambientLight() : Color::black();
}

void RenderSettings::SetAmbientLight(Color color) {
    if (RenderModule* module = RenderModule::Find()) module->SetAmbientLight(color);
}

}  // namespace Engine
