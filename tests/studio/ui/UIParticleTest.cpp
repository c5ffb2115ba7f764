/*
 * Emits particles by hand into a still effect on the canvas, runs frames and checks the quads
 * UIParticle builds from them. The checks follow the data along its path: live particles become
 * local vertices, CollectDraw turns those into canvas-space draw items, and the batcher merges the
 * items into triangles. Make must come first in each test, because it sets the particle system the
 * test then emits from. Vertices are read after at least one frame has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/UiQuadBatcher.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIModule.h"
#include "studio/ui/UIParticle.h"
#include "tests/studio/ui/UIKitFixture.h"

using Quillfern::UI::UIParticle;

namespace {

// Builds its effect on demand, so that a test can choose a plain or a tiled texture.
class UIParticleTest : public UIKitFixture {
protected:
    // A still, 10-unit particle effect at (200, 300) of the canvas.
    UIParticle* Make(bool sheet) {
        Engine::GameObject* go = Engine::GameObject::CreateUI("Sparkles", &canvas->transform());
        auto& rtf = static_cast<Engine::RectTransform&>(go->transform());
        // With both anchors at (0, 0) the anchored position counts from the parent's lower-left
        // corner, which puts the effect at (200, 300).
        rtf.SetAnchorMin({0, 0});
        rtf.SetAnchorMax({0, 0});
        rtf.SetAnchoredPosition({200, 300});
        // The object stays inactive until both components are in place, so playOnAwake is already
        // false when it is activated.
        go->SetActive(false);
        system = go->AddComponent<Engine::ParticleSystem>();
        system->main().startSpeed = 0.f;
        system->main().startSize = 10.f;
        system->main().startLifetime = 2.f;
        system->main().playOnAwake = false;
        // With no emission rate and no shape, particles come just from Emit or a burst and sit at
        // the object's origin.
        system->emission().rateOverTime = 0.f;
        system->shape().enabled = false;
        if (sheet) {
            system->textureSheetAnimation().enabled = true;
            system->textureSheetAnimation().numTilesX = 2;
            system->textureSheetAnimation().numTilesY = 2;
        }
        auto* graphic = go->AddComponent<UIParticle>();
        go->SetActive(true);
        return graphic;
    }
    // Hides the inherited event system pointer of the same name; in these tests, system is the
    // particle system.
    Engine::ParticleSystem* system = nullptr;
};

TEST_F(UIParticleTest, OneQuadPerLiveParticle) {
    UIParticle* graphic = Make(false);
    system->Emit(3);
    Frames(1);
    // Three particles of four corners each give 12 vertices, in local units: a size of 10 reaches
    // from -5 to 5.
    const auto& vertices = graphic->Vertices();
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_NEAR(vertices[0].position.x, -5, 1e-3f);
    EXPECT_NEAR(vertices[0].position.y, -5, 1e-3f);
    EXPECT_NEAR(vertices[2].position.x, 5, 1e-3f);
    EXPECT_EQ(vertices[0].uv, Engine::Vector2(0, 0));
    EXPECT_EQ(vertices[2].uv, Engine::Vector2(1, 1));

    std::vector<Engine::UIDrawItem> drawn;
    graphic->CollectDraw(drawn);
    ASSERT_EQ(drawn.size(), 3u);
    // Draw items are in canvas space: 200 - 5 = 195 and 300 + 5 = 305.
    EXPECT_NEAR(drawn[0].corners[0].x, 195, 1e-3f);
    EXPECT_NEAR(drawn[0].corners[2].y, 305, 1e-3f);

    Frames(150);  // past their two-second lives
    EXPECT_TRUE(graphic->Vertices().empty());
}

TEST_F(UIParticleTest, SheetFramesWalkTheTilesOverALife) {
    UIParticle* graphic = Make(true);
    EXPECT_EQ(graphic->SheetAniFrameCount(), 4);
    EXPECT_EQ(graphic->SheetAniSize(), Engine::Vector2(0.5f, 0.5f));
    system->Emit(1);
    Frames(1);
    ASSERT_EQ(graphic->Vertices().size(), 4u);
    EXPECT_EQ(graphic->Vertices()[0].uv, Engine::Vector2(0, 0));
    // At 60 frames a second this is 1 s of a 2 s life: 0.5 * 4 frames gives index 2, which in two
    // columns is column 0, row 1.
    Frames(60);  // half its life: the third tile, lower-left at (0, 0.5)
    ASSERT_EQ(graphic->Vertices().size(), 4u);
    EXPECT_EQ(graphic->Vertices()[0].uv, Engine::Vector2(0, 0.5f));
    EXPECT_EQ(graphic->Vertices()[2].uv, Engine::Vector2(0.5f, 1));
}

TEST_F(UIParticleTest, TheQuadsDrawTheirSheetFramesOfTheTextureInOneBatch) {
    UIParticle* graphic = Make(true);
    const std::unique_ptr<Engine::Sprite> sheet = Engine::Sprite::Solid(8, 8, Engine::Color::white());
    graphic->SetMainTexture(Engine::Ref<Engine::Sprite>(sheet.get()));
    system->Emit(3);
    Frames(1);
    std::vector<Engine::UIDrawItem> drawn;
    graphic->CollectDraw(drawn);
    ASSERT_EQ(drawn.size(), 3u);
    ASSERT_TRUE(drawn[0].uvs.has_value());
    EXPECT_EQ(drawn[0].texture.get(), sheet.get());
    EXPECT_EQ((*drawn[0].uvs)[2], graphic->Vertices()[2].uv);

    Engine::GlyphAtlas atlas;
    Engine::UiQuadBatcher batcher(atlas);
    batcher.Build(rt().FindModule<Engine::UIModule>()->BuildDrawList());
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.batches()[0].texture.get(), sheet.get());
    // Two triangles for each quad: 3 * 6 = 18.
    ASSERT_EQ(batcher.vertices().size(), 18u);
    // The first tile, (0, 0) to (0.5, 0.5) with v up, is the sprite's lower-left quarter.
    const Engine::UiVertex& upperRight = batcher.vertices()[2];
    EXPECT_EQ(upperRight.mode, Engine::UiVertex::SPRITE);
    EXPECT_FLOAT_EQ(upperRight.u, 0.5f);
    EXPECT_FLOAT_EQ(upperRight.v, 0.5f);
    // The batcher's v runs down, so the tile's bottom edge, v = 0 in the particle's vertices,
    // comes out as 1.
    EXPECT_FLOAT_EQ(batcher.vertices()[0].v, 1);
}

TEST_F(UIParticleTest, RotatedParticlesTurnTheirCorners) {
    UIParticle* graphic = Make(false);
    system->main().startRotation = 90.f;
    system->Emit(1);
    Frames(1);
    ASSERT_EQ(graphic->Vertices().size(), 4u);
    // (-5, -5) turned by -90 degrees lands on (-5, 5).
    EXPECT_NEAR(graphic->Vertices()[0].position.x, -5, 1e-3f);
    EXPECT_NEAR(graphic->Vertices()[0].position.y, 5, 1e-3f);
}

TEST_F(UIParticleTest, ReplayStartsAgain) {
    UIParticle* graphic = Make(false);
    // A burst of four at time zero. Since playOnAwake is off, nothing appears until Replay starts
    // the system; then 4 * 4 = 16 vertices.
    system->emission().bursts.push_back({0.f, 4.f});
    graphic->Replay();
    Frames(2);
    EXPECT_EQ(graphic->Vertices().size(), 16u);
}

}  // namespace
