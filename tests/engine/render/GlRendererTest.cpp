/*
 * Builds small scenes, runs real frames and checks what came out: draw statistics, captured pixels
 * and the notifications raised by SDL window events. Tests place shapes through Add and
 * MakeMaterial, call Frames, and only then read the render module's stats or the last captured
 * frame, since both describe a frame already drawn. Pixel tests rely on the scene that SetUp
 * prepares: a blue background and one light with a known direction.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "tests/engine/render/GlFixture.h"

using namespace Engine;

namespace {

class GlRendererTest : public GlFixture {
protected:
    // A skip in the base SetUp only returns from that function, so the check must come before cam
    // is used or a light is created.
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) return;
        // On pure blue, red is 0 and blue is 255, so a pixel with equal red and blue cannot be
        // background.
        cam->SetBackgroundColor({0, 0, 1, 1});
        light = GameObject::Create("Light")->AddComponent<Light>();
        light->transform().SetRotation(Quaternion::Euler(0, 0, 0));
    }
    // The material lives on the heap and materials owns it, so the returned reference stays valid
    // when a later call makes the vector grow.
    Material& MakeMaterial(Color color) {
        materials.push_back(std::make_unique<Material>());
        materials.back()->SetColor(color);
        return *materials.back();
    }
    // Renderers given the same material share it by address, which is what lets their draws merge.
    // Each object is named "Shape", so a lookup by name is unambiguous only in a test that adds
    // one.
    void Add(PrimitiveType type, Material& material, Vector3 position, float scale = 1) {
        GameObject* go = GameObject::Create("Shape");
        go->transform().SetPosition(position);
        go->transform().SetLocalScale({scale, scale, scale});
        go->AddComponent<MeshFilter>()->SetPrimitive(type);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(&material);
    }
    std::vector<std::unique_ptr<Material>> materials;
    Light* light = nullptr;
};

TEST_F(GlRendererTest, SharedMeshAndMaterialDrawInOneCall) {
    // Zero strength keeps shadow depth calls out of the counts below.
    light->SetShadowStrength(0);
    Material& red = MakeMaterial({1, 0, 0, 1});
    Material& green = MakeMaterial({0, 1, 0, 1});
    // The cubes form a 10 by 10 grid from -5 to 4 on both axes; i = 37 lands at x = 2, y = -2.
    for (int i = 0; i < 100; ++i) Add(PrimitiveType::Cube, red, {static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 5, 20}, 0.5f);
    for (int i = 0; i < 50; ++i) Add(PrimitiveType::Sphere, green, {static_cast<float>(i % 10) - 5, 0, 30}, 0.5f);
    for (int i = 0; i < 20; ++i) Add(PrimitiveType::Sphere, red, {static_cast<float>(i) - 10, 3, 30}, 0.5f);
    Frames(1);
    const RenderStats& stats = RenderModule::Find()->stats();
    // Red cubes, green spheres and red spheres are three pairs of mesh and material, so 170
    // objects need three calls.
    EXPECT_EQ(stats.drawCalls, 3);
    const int64_t sphere = Mesh::Create(PrimitiveType::Sphere).triangleCount();
    // A cube has 12 triangles, two for each face; the 70 spheres are the 50 green and 20 red ones.
    EXPECT_EQ(stats.triangles, 100 * 12 + 70 * sphere);
}

TEST_F(GlRendererTest, ShadowsAddOneDepthCallPerCasterMeshAndBlendedSurfacesCastNone) {
    Material& red = MakeMaterial({1, 0, 0, 1});
    Material& glass = MakeMaterial({1, 1, 1, 0.5f});
    glass.SetAlphaBlend(true);
    for (int i = 0; i < 10; ++i) Add(PrimitiveType::Cube, red, {static_cast<float>(i) - 5, 0, 20}, 0.5f);
    for (int i = 0; i < 10; ++i) Add(PrimitiveType::Sphere, red, {static_cast<float>(i) - 5, 2, 20}, 0.5f);
    for (int i = 0; i < 10; ++i) Add(PrimitiveType::Cylinder, glass, {static_cast<float>(i) - 5, -2, 20}, 0.5f);
    Frames(1);
    const RenderStats& stats = RenderModule::Find()->stats();
    // Three colour calls, plus a depth call each for the cubes and the spheres. The blended
    // cylinders add no depth call.
    EXPECT_EQ(stats.drawCalls, 3 + 2);
    const int64_t sphere = Mesh::Create(PrimitiveType::Sphere).triangleCount();
    const int64_t cylinder = Mesh::Create(PrimitiveType::Cylinder).triangleCount();
    // Opaque shapes count twice, once in depth and once in colour, so the ten cubes give 240
    // triangles; the cylinders count once.
    EXPECT_EQ(stats.triangles, 2 * (10 * 12 + 10 * sphere) + 10 * cylinder);
}

TEST_F(GlRendererTest, RenderersOutOfViewAreNotDrawn) {
    light->SetShadowStrength(0);
    Material& red = MakeMaterial({1, 0, 0, 1});
    Add(PrimitiveType::Cube, red, {0, 0, 5});
    Add(PrimitiveType::Cube, red, {0, 0, -20});   // behind the camera
    Add(PrimitiveType::Cube, red, {60, 0, 5});    // far to the right
    Add(PrimitiveType::Cube, red, {0, 0, 2000});  // beyond the far plane
    Frames(1);
    const RenderStats& stats = RenderModule::Find()->stats();
    EXPECT_EQ(stats.drawCalls, 1);
    // The four cubes share a mesh and a material, so one call would be reported even if none were
    // culled. Only the triangle count shows that a single cube was drawn.
    EXPECT_EQ(stats.triangles, 12);
}

TEST_F(GlRendererTest, MirroredRenderersStillShowTheirOutside) {
    Material& white = MakeMaterial({1, 1, 1, 1});
    Add(PrimitiveType::Cube, white, {0, 0, 0}, 2);
    // A negative scale on one axis reverses the triangles' winding on screen. Culling has to allow
    // for that, or the near face would vanish.
    GameObject::Find("Shape")->transform().SetLocalScale({-2, 2, 2});
    Frames(1);
    const RgbImage image = ScreenCapture::LastFrame();
    ASSERT_FALSE(image.empty());
    const uint8_t* centre = image.At(image.width / 2, image.height / 2);
    // Bright red rules out both the background and an unlit face; equal red and blue then confirm
    // white.
    EXPECT_GT(centre[0], 240);
    EXPECT_EQ(centre[0], centre[2]);
}

TEST_F(GlRendererTest, FacesAwayFromTheLightGetAmbientOnly) {
    Material& white = MakeMaterial({1, 1, 1, 1});
    Add(PrimitiveType::Cube, white, {0, 0, 0}, 2);
    RenderModule::Find()->SetAmbientLight({0.25f, 0.25f, 0.25f, 1});
    Camera::allCameras().front()->transform().SetPosition({0, 0, 10});
    // Turned half round at z = 10, the camera looks back along -Z at the cube's far side, which
    // the light does not reach.
    Camera::allCameras().front()->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    Frames(1);
    const RgbImage image = ScreenCapture::LastFrame();
    ASSERT_FALSE(image.empty());
    const uint8_t* centre = image.At(image.width / 2, image.height / 2);
    // An ambient of 0.25 on white gives 0.25 * 255 = 63.75, so about 64.
    EXPECT_NEAR(centre[0], 64, 2);
    EXPECT_EQ(centre[0], centre[2]);
}

TEST_F(GlRendererTest, CapturesTheClearColourAndALitObject) {
    Material& white = MakeMaterial({1, 1, 1, 1});
    Add(PrimitiveType::Cube, white, {0, 0, 0}, 2);
    Frames(2);
    const RgbImage image = ScreenCapture::LastFrame();
    ASSERT_FALSE(image.empty());
    const uint8_t* corner = image.At(2, 2);
    EXPECT_EQ(corner[0], 0);
    EXPECT_EQ(corner[2], 255);
    // The light shines along +Z, straight onto the face the camera sees: fully lit white.
    const uint8_t* centre = image.At(image.width / 2, image.height / 2);
    EXPECT_EQ(centre[0], centre[1]);
    EXPECT_EQ(centre[1], centre[2]);
    EXPECT_GT(centre[0], 240);
}

TEST_F(GlRendererTest, WindowEventsBecomeTheApplicationsNotifications) {
    std::vector<std::string> seen;
    rt().pauseChanged.Add([&seen](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
    rt().focusChanged.Add([&seen](bool focused) { seen.push_back(focused ? "focus" : "blur"); });
    // SDL copies the event into its queue, so the local may go away; nothing is delivered until
    // Frames runs.
    auto push = [](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    // Xvfb adds focus changes of its own as the window maps: ours must appear in order among them.
    const std::vector<std::string> ours{"blur", "pause", "resume", "focus"};
    // Counts how far the expected list is matched in order, skipping extras: focus, blur, pause,
    // resume, focus still gives 4. The bound check stops reads past the end once all are found.
    size_t matched = 0;
    for (const std::string& s : seen)
        if (matched < ours.size() && s == ours[matched]) ++matched;
    EXPECT_EQ(matched, ours.size()) << ::testing::PrintToString(seen);
    // Pause and resume must come exactly once. Focus and blur are not counted, as the window
    // system may add its own.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "pause"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "resume"), 1);
    EXPECT_FALSE(rt().quitRequested());
    push(SDL_QUIT);
    Frames(1);
    EXPECT_TRUE(rt().quitRequested());
}

}  // namespace
