// MeshRenderer: draws the object's MeshFilter mesh with its first shared material (a white
// opaque one when it has none). Renderers that share a mesh and a material are drawn together in
// one instanced call.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Engine {

template <class T>
class RegisteredList;

class MeshRenderer : public Component {
public:
    const std::vector<Ref<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }
    Material* sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front().get(); }
    void SetSharedMaterial(Material* material);

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("materials", _materials);
    }

private:
    friend class RegisteredList<MeshRenderer>;

    std::vector<Ref<Material>> _materials;
    int _moduleSlot = -1;
};

}  // namespace Engine
