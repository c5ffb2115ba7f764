/*
 * Steps a particle system by hand and turns its particles into UI quads. Awake sizes the particle
 * buffer and caches the texture-sheet layout; each Update then simulates and rebuilds, so the
 * quads match the state just reached. RebuildGeometry brings every particle into local space and
 * appends four corners to _vertices, and CollectDraw later reads them in fours and lifts them to
 * world space. Nothing is simulated or built while no particle system was found.
 */
#include "studio/ui/UIParticle.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quillfern::UI {

void UIParticle::Awake() {
    particle = gameObject().GetComponent<Engine::ParticleSystem>();
    if (!particle) return;
    // The buffer is sized only once, so it bounds how many particles RebuildGeometry can ever
    // read, even if maxParticles grows later.
    infos.resize(static_cast<size_t>(std::max(0, particle->main().maxParticles)));
    const Engine::ParticleTextureSheetAnimationModule& sheet = particle->textureSheetAnimation();
    _sheetEnabled = sheet.enabled;
    if (_sheetEnabled && sheet.numTilesX > 0 && sheet.numTilesY > 0) {
        sheetAniFrameCount = sheet.numTilesX * sheet.numTilesY;
        sheetAniSize = {1.0f / static_cast<float>(sheet.numTilesX), 1.0f / static_cast<float>(sheet.numTilesY)};
        // The minimum curve is preferred when it has keys; otherwise the main curve drives the
        // frames.
        _frameOverTime =
            !sheet.frameOverTime.curveMin.keys().empty() ? sheet.frameOverTime.curveMin : sheet.frameOverTime.curve;
    } else {
        // A sheet without tiles counts as disabled, which keeps SheetUVs from dividing by a zero
        // tile count.
        _sheetEnabled = false;
        sheetAniFrameCount = 0;
        sheetAniSize = {0, 0};
    }
}

void UIParticle::Update() {
    if (!particle) return;
    const float dt = particle->main().useUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    particle->Simulate(dt, withChildren, false, false);
    RebuildGeometry();
}

void UIParticle::Replay() {
    if (!particle) return;
    // A zero step with the restart argument set rewinds the system without advancing it; Play then
    // sets it running.
    particle->Simulate(0, withChildren, true);
    particle->Play(withChildren);
}

Engine::Vector3 UIParticle::ToLocal(const Engine::Vector3& position) const {
    const Engine::ParticleMainModule& main = particle->main();
    switch (main.simulationSpace) {
        case Engine::ParticleSystemSimulationSpace::World: return transform().InverseTransformPoint(position);
        case Engine::ParticleSystemSimulationSpace::Local: return position;
        case Engine::ParticleSystemSimulationSpace::Custom: {
            const Engine::Transform* space = main.customSimulationSpace.get();
            // With no custom space, or with this very transform as the space, positions are
            // already local. Any other space is left through world coordinates.
            if (!space || space == &transform()) return position;
            return transform().InverseTransformPoint(space->TransformPoint(position));
        }
    }
    return position;
}

std::array<Engine::Vector2, 4> UIParticle::SheetUVs(const Engine::Particle& p) const {
    if (!_sheetEnabled || sheetAniFrameCount <= 0) return {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    const Engine::ParticleTextureSheetAnimationModule& sheet = particle->textureSheetAnimation();
    // This is the share of life still left, 1 at birth and 0 at death, so 1 - lived is the age the
    // curve is read at. A zero start lifetime counts as fully aged.
    const float lived = p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 0.0f;
    float l;
    if (sheet.frameOverTime.mode == Engine::ParticleSystemCurveMode::Curve ||
        sheet.frameOverTime.mode == Engine::ParticleSystemCurveMode::TwoCurves) {
        l = _frameOverTime.Evaluate(1 - lived);
    } else {
        const float constant = sheet.frameOverTime.constant;
        // With a constant of 1, or one that is not positive, this is simply the age from 0 to 1.
        l = (constant > 0 ? constant : 1.0f) - lived;
    }
    const float cycled = l * static_cast<float>(sheet.cycleCount);
    // Subtracting the floor keeps the fraction of the current cycle, also below zero: a constant
    // of 0.5 at birth gives -0.5 and, with one cycle, t = 0.5.
    const float t = Engine::Mathf::Clamp01(cycled - std::floor(cycled));
    const int tilesX = sheet.numTilesX;
    // On a 4 by 2 sheet with one cycle, an age of 0.25 gives frame 2 of 8 in whole-sheet mode, or
    // column 1 of the chosen row in SingleRow mode.
    int frame = sheet.animation == Engine::ParticleSystemAnimationMode::SingleRow
                    ? tilesX * sheet.rowIndex + static_cast<int>(std::floor(t * static_cast<float>(tilesX)))
                    : static_cast<int>(std::floor(t * static_cast<float>(sheetAniFrameCount)));
    // Wraps a frame outside the sheet back into it, whether from a rowIndex beyond the rows or
    // from t reaching 1. On that 4 by 2 sheet, frame 8 becomes 0.
    frame = ((frame % sheetAniFrameCount) + sheetAniFrameCount) % sheetAniFrameCount;
    // Frame 2 of the 4 by 2 sheet is column 2, row 0, so its corners run from (0.5, 0) to (0.75,
    // 0.5).
    const Engine::Vector2 min{static_cast<float>(frame % tilesX) * sheetAniSize.x,
                              static_cast<float>(frame / tilesX) * sheetAniSize.y};
    const Engine::Vector2 max = min + sheetAniSize;
    return {{{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}}};
}

void UIParticle::RebuildGeometry() {
    _vertices.clear();
    if (!particle) return;
    const int count = particle->GetParticles(std::span<Engine::Particle>(infos));
    const bool shapeScaled = particle->main().scalingMode == Engine::ParticleSystemScalingMode::Shape;
    const Engine::Canvas* owner = canvas();
    const float scaleFactor = owner && owner->scaleFactor() > 0 ? owner->scaleFactor() : 1.0f;
    _vertices.reserve(static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        const Engine::Particle& p = infos[static_cast<size_t>(i)];
        Engine::Vector3 center = ToLocal(p.position);
        // Only the centre is divided by the canvas scale: at a factor of 2, x 100 becomes 50,
        // while the particle's size and depth stay as they are.
        if (shapeScaled) {
            center.x /= scaleFactor;
            center.y /= scaleFactor;
        }
        const float half = p.size / 2;
        const Engine::Vector2 offsets[4] = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
        const std::array<Engine::Vector2, 4> uvs = SheetUVs(p);
        // The minus sign makes a positive rotation turn clockwise: at 90 degrees the upper-left
        // corner moves to the upper right.
        const float radians = -p.rotation * Engine::Mathf::Deg2Rad;
        const float c = std::cos(radians), s = std::sin(radians);
        for (int k = 0; k < 4; ++k) {
            Engine::Vector2 o = offsets[k];
            if (p.rotation != 0) o = {o.x * c - o.y * s, o.x * s + o.y * c};
            quad[static_cast<size_t>(k)] = {
                {center.x + o.x, center.y + o.y, center.z}, p.color, uvs[static_cast<size_t>(k)]};
        }
        // Vertices are added only in whole quads, and CollectDraw relies on that.
        _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    }
}

void UIParticle::CollectDraw(std::vector<Engine::UIDrawItem>& out) const {
    if (!rectTransform()) return;
    const Engine::UIDrawItem base = MaskedItem();
    // Adding 3 to i, rather than subtracting it from the unsigned size, keeps the test correct for
    // an empty list.
    for (size_t i = 0; i + 3 < _vertices.size(); i += 4) {
        Engine::UIDrawItem item = base;
        std::array<Engine::Vector2, 4> uvs;
        for (size_t k = 0; k < 4; ++k) {
            item.corners[k] = transform().TransformPoint(_vertices[i + k].position);
            uvs[k] = _vertices[i + k].uv;
        }
        // One corner is enough, because all four carry the particle's colour; the graphic's own
        // colour tints it.
        item.color = _vertices[i].color * base.color;
        item.uvs = uvs;
        item.texture = _texture;
        out.push_back(item);
    }
}

}  // namespace Quillfern::UI
