// RenderUnit: one renderer that can switch to the stage's see-through material and back. Prey keep
// one per renderer and turn them see-through while they hide the slime from the camera.
//
//   std::vector<RenderUnit> _renderUnits;             // serialized: [{"_render": "Body#MeshRenderer"}]
//   for (auto& unit : _renderUnits) unit.SetTransparent(true);
//
// The renderer's own materials are taken on the first switch, so content may change them freely
// before that; both material lists are built once and reused afterwards.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Slime::Ingame {

class RenderUnit {
public:
    RenderUnit() = default;
    explicit RenderUnit(Engine::MeshRenderer* render) : _render(render) {}

    // Nothing without a renderer, with a renderer that has no materials, or when already in that state.
    void SetTransparent(bool transparent);
    bool IsTransparent() const { return _isTransparent; }
    Engine::MeshRenderer* Render() const { return _render.get(); }

    template <class A>
    void Serialize(A& a) {
        a.Field("_render", _render);
    }

private:
    // False when the renderer has no materials to stand in for.
    bool BuildMaterialLists();

    Engine::Ref<Engine::MeshRenderer> _render;
    bool _isTransparent = false;
    bool _isBuilt = false;
    std::vector<Engine::Ref<Engine::Material>> _normalMatList;
    std::vector<Engine::Ref<Engine::Material>> _transparentMatList;
};

}  // namespace Slime::Ingame
