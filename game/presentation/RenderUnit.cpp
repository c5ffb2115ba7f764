/*
 * Swaps a renderer between its own shared materials and equally long lists of the see-through one,
 * built on first use.
 */
#include "game/presentation/RenderUnit.h"

#include "game/stage/StageGlobalSettings.h"

namespace Slime::Ingame {

bool RenderUnit::BuildMaterialLists() {
    if (_isBuilt) return true;
    const std::vector<Engine::Ref<Engine::Material>>& materials = _render->sharedMaterials();
    // Not marked as built, so a renderer that gets its materials later is picked up by a later
    // switch.
    if (materials.empty()) return false;
    _normalMatList = materials;
    _transparentMatList.assign(materials.size(), Settings::StageGlobalSettings::TransparentMat());
    _isBuilt = true;
    return true;
}

void RenderUnit::SetTransparent(bool transparent) {
    if (!_render || _isTransparent == transparent) return;
    if (!BuildMaterialLists()) return;
    _isTransparent = transparent;
    _render->SetSharedMaterials(transparent ? _transparentMatList : _normalMatList);
}

}  // namespace Slime::Ingame
