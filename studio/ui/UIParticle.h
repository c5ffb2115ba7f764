// UIParticle: draws the particle system on its object inside the UI, so effects sort and clip
// with the rest of a canvas. The graphic steps the system itself every frame (unscaled time when
// the system asks for it) and turns each live particle into one quad, texture-sheet frames
// included.
//
// The geometry is in the graphic's local space: Vertices() holds four corners per particle
// (lower-left, upper-left, upper-right, lower-right) with colour and texture coordinates of
// MainTexture(); CollectDraw lists the same quads in world space for the UI's draw list, each
// showing its part of MainTexture().
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialize/AnimationCurve.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Sprite.h"

namespace Quillfern::UI {

class UIParticle : public Engine::MaskableGraphic {
public:
    static constexpr float HALF_PI = 1.57079632679489661923f;

    struct Vertex {
        Engine::Vector3 position;
        Engine::Color color;
        Engine::Vector2 uv;
    };

    // The picture the particles show; none draws them plain white.
    const Engine::Ref<Engine::Sprite>& MainTexture() const { return _texture; }
    void SetMainTexture(Engine::Ref<Engine::Sprite> texture) { _texture = std::move(texture); }
    bool WithChildren() const { return withChildren; }
    void SetWithChildren(bool value) { withChildren = value; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    int SheetAniFrameCount() const { return sheetAniFrameCount; }
    Engine::Vector2 SheetAniSize() const { return sheetAniSize; }

    // Starts the effect again from its beginning.
    void Replay();
    // Builds the quads of the live particles now.
    void RebuildGeometry();

    void Awake() override;
    void Update() override;
    void CollectDraw(std::vector<Engine::UIDrawItem>& out) const override;

    template <class A>
    void Serialize(A& a) {
        Engine::MaskableGraphic::Serialize(a);
        a.Field("withChildren", withChildren);
        a.Field("texture", _texture);
    }

private:
    Engine::Vector3 ToLocal(const Engine::Vector3& position) const;
    std::array<Engine::Vector2, 4> SheetUVs(const Engine::Particle& p) const;

    std::array<Vertex, 4> quad;
    bool withChildren = true;
    Engine::Ref<Engine::ParticleSystem> particle;
    std::vector<Engine::Particle> infos;
    bool _sheetEnabled = false;
    Engine::AnimationCurve _frameOverTime;
    int sheetAniFrameCount = 0;
    Engine::Vector2 sheetAniSize{0, 0};
    Engine::Ref<Engine::Sprite> _texture;
    std::vector<Vertex> _vertices;
};

}  // namespace Quillfern::UI
