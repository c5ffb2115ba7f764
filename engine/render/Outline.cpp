/*
 * Registers the outline with the render module on enable and unregisters it on disable, if a
 * module is found.
 */
#include "engine/render/Outline.h"

#include "engine/render/RenderModule.h"

namespace Engine {

void Outline::OnEnable() {
    if (RenderModule* module = RenderModule::Find()) module->Register(*this);
}

void Outline::OnDisable() {
    if (RenderModule* module = RenderModule::Find()) module->Unregister(*this);
}

}  // namespace Engine
