// ParticleSystemRenderer: how the ParticleSystem on the same object is drawn. Particles are
// camera-facing quads tinted by the material's colour and textured with its texture (a sprite
// sheet when the system's texture sheet animation is on), blended over the scene or, with
// `additive`, added to it (glows, sparks). A system without this component draws soft round
// particles, alpha blended.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class ParticleSystemRenderer : public Component {
public:
    Material* sharedMaterial() const { return _material.get(); }
    void SetSharedMaterial(Material* material) { _material = Ref<Material>(material); }
    bool additive() const { return _additive; }
    void SetAdditive(bool additive) { _additive = additive; }
    // A texture made in code; it takes the place of the material's texture.
    const Ref<Sprite>& texture() const { return _texture; }
    void SetTexture(Ref<Sprite> texture) { _texture = std::move(texture); }

    template <class A>
    void Serialize(A& a) {
        a.Field("material", _material);
        a.Field("additive", _additive);
    }

private:
    Ref<Material> _material;
    bool _additive = false;
    Ref<Sprite> _texture;
};

}  // namespace Engine
