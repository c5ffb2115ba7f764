/*
 * Registers the light with the render module on enable and unregisters it on disable, skipping
 * either step when no module is found.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderModule.h"

namespace Engine {

void Light::OnEnable() {
    if (RenderModule* module = RenderModule::Find()) module->Register(*this);
}

void Light::OnDisable() {
    if (RenderModule* module = RenderModule::Find()) module->Unregister(*this);
}

}  // namespace Engine
