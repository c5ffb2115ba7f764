/*
 * Keeps the renderer registered with the render module while enabled, and edits its first material
 * slot.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderModule.h"

namespace Engine {

// Replaces the first slot only and leaves the others. On an empty list even null adds a slot.
void MeshRenderer::SetSharedMaterial(Material* material) {
    if (_materials.empty())
        _materials.emplace_back(material);
    else
        _materials.front() = Ref<Material>(material);
}

void MeshRenderer::OnEnable() {
    if (RenderModule* module = RenderModule::Find()) module->Register(*this);
}

void MeshRenderer::OnDisable() {
    if (RenderModule* module = RenderModule::Find()) module->Unregister(*this);
}

}  // namespace Engine
