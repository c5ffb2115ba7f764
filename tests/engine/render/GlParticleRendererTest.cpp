/*
 * Draws particles and a trail in a real window and checks pixels of the last captured frame. Burst
 * creates a motionless cloud at the origin, Frames renders it, and PixelAt turns a world position
 * into the matching image pixel. The first test also reads the draw call count from the render
 * module.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "tests/engine/render/GlFixture.h"

using namespace Engine;

namespace {

class GlParticleRendererTest : public GlFixture {
protected:
    // Still particles in a ball of radius 0.5 about the origin.
    void Burst(int count, Color color, bool additive) {
        GameObject* go = GameObject::Create("Burst");
        // The object stays inactive until the system and its renderer are fully set up.
        go->SetActive(false);
        ParticleSystem* ps = go->AddComponent<ParticleSystem>();
        ps->main().startLifetime = 100.f;
        ps->main().startSpeed = 0.f;
        ps->main().startSize = 0.5f;
        ps->main().startColor = color;
        ps->main().playOnAwake = false;
        // Room for exactly the burst. With no emission over time, no speed and a long lifetime,
        // the same particles are still in place when the frame is captured.
        ps->main().maxParticles = count;
        ps->emission().rateOverTime = 0.f;
        ps->shape().shapeType = ParticleSystemShapeType::Sphere;
        ps->shape().radius = 0.5f;
        go->AddComponent<ParticleSystemRenderer>()->SetAdditive(additive);
        go->SetActive(true);
        ps->Emit(count);
    }
    const uint8_t* PixelAt(const RgbImage& image, Vector3 world) const {
        const Vector3 s = cam->WorldToScreenPoint(world);
        // Screen y grows upwards while image rows start at the top, so y = 0 maps to the last row.
        // The position must be inside the view, as nothing here checks the range.
        return image.At(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    }
};

TEST_F(GlParticleRendererTest, ABurstOfThreeHundredParticlesIsOneDrawCall) {
    Burst(300, {1, 0, 0, 1}, false);
    Frames(2);
    EXPECT_EQ(RenderModule::Find()->stats().drawCalls, 1);
    const RgbImage image = ScreenCapture::LastFrame();
    ASSERT_FALSE(image.empty());
    EXPECT_GT(PixelAt(image, {0, 0, 0})[0], 200);
    EXPECT_LT(PixelAt(image, {0, 0, 0})[1], 40);
    // The cloud reaches less than one unit from the origin, so this pixel still has the black
    // clear colour.
    EXPECT_EQ(PixelAt(image, {2, 2, 0})[0], 0);
}

TEST_F(GlParticleRendererTest, AdditiveParticlesAddUp) {
    // 0.3 of red is about 77 out of 255, so one particle alone stays far below 200 and only adding
    // several can pass it.
    Burst(50, {0.3f, 0, 0, 1}, true);
    Frames(2);
    const RgbImage image = ScreenCapture::LastFrame();
    ASSERT_FALSE(image.empty());
    // Fifty dim red particles over one another: bright red where they crowd.
    EXPECT_GT(PixelAt(image, {0, 0, 0})[0], 200);
}

TEST_F(GlParticleRendererTest, ATrailIsDrawnAlongThePathItsObjectTook) {
    GameObject* runner = GameObject::Create("Runner");
    runner->transform().SetPosition({-3, -1, 0});
    TrailRenderer* trail = runner->AddComponent<TrailRenderer>();
    trail->SetWidths(0.5f, 0.5f);
    // Equal colours and widths at both ends make the trail look the same at each sampled point,
    // however old that part is.
    trail->SetColorGradient(Gradient::Between({1, 1, 0, 1}, {1, 1, 0, 1}));
    // 31 positions from x = -3 to x = 3, with a frame after each so the trail can record the
    // movement.
    for (int i = 0; i <= 30; ++i) {
        runner->transform().SetPosition({-3 + 0.2f * static_cast<float>(i), -1, 0});
        Frames(1);
    }
    const RgbImage image = ScreenCapture::LastFrame();
    ASSERT_FALSE(image.empty());
    // The samples stay half a unit inside the ends. The trail covers y from -1.25 to -0.75, so y =
    // 1 below is well clear of it.
    for (float x : {-2.5f, 0.0f, 2.5f}) {
        const uint8_t* p = PixelAt(image, {x, -1, 0});
        EXPECT_GT(p[0], 240) << x;
        EXPECT_GT(p[1], 240) << x;
        EXPECT_LT(p[2], 20) << x;
    }
    EXPECT_EQ(PixelAt(image, {0, 1, 0})[0], 0);  // off the path: the clear colour
}

}  // namespace
