/*
 * Checks the camera's conversions between world, viewport, screen and ray, then which cameras
 * count as active or main, the order they render in and how they follow the screen size. Tests
 * build their cameras with MakeCamera on a 540 by 960 screen and compare points through
 * ExpectNear. Many expected values follow from simple geometry, while the round trips feed one
 * conversion's result into its inverse. The last test covers the shadow distance in
 * QualitySettings and needs no camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Screen.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {

// The tolerance applies to each axis on its own and is in the units of the point: pixels, viewport
// fractions or world units.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public RuntimeFixture {
protected:
    // Angles are in degrees. The reference stays valid until the camera's object is destroyed.
    Camera& MakeCamera(const char* name, Vector3 position, Vector3 euler, bool orthographic = false) {
        rt();
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        go->transform().SetRotation(Quaternion::Euler(euler));
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        return *camera;
    }
    void SetUp() override {
        rt();
        // A portrait screen with unequal sides shows up swapped axes: the aspect is 0.5625 and the
        // centre is (270, 480).
        Screen::SetResolution(540, 960);
    }
};

TEST_F(CameraTest, LooksDownPositiveZAtTheScreenCentre) {
    Camera& cam = MakeCamera("Cam", Vector3::zero(), Vector3::zero());
    // Viewport x and y run from 0 to 1 across the view; z is the distance ahead of the camera in
    // world units, so it is negative for a point behind.
    ExpectNear(cam.WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {270, 480, 10});
    // Left-handed: +X is to the right of the screen, +Y up.
    EXPECT_GT(cam.WorldToViewportPoint({1, 0, 10}).x, 0.5f);
    EXPECT_GT(cam.WorldToViewportPoint({0, 1, 10}).y, 0.5f);
    EXPECT_LT(cam.WorldToViewportPoint({0, 0, -10}).z, 0.0f);
    EXPECT_NEAR(cam.aspect(), 540.0f / 960.0f, 1e-5f);
}

TEST_F(CameraTest, ViewportCornersLieOnTheFrustumEdges) {
    Camera& cam = MakeCamera("Cam", Vector3::zero(), Vector3::zero());
    // The field of view is vertical. The width follows from the aspect: 10 * 0.5625 = 5.625 on
    // each side at depth 10.
    cam.SetFieldOfView(90);
    const float halfHeight = 10.0f;  // tan(45) * 10
    const float halfWidth = halfHeight * cam.aspect();
    struct Case {
        Vector3 viewport;
        Vector3 world;
    } cases[] = {{{0, 0, 10}, {-halfWidth, -halfHeight, 10}},
                 {{1, 0, 10}, {halfWidth, -halfHeight, 10}},
                 {{0, 1, 10}, {-halfWidth, halfHeight, 10}},
                 {{1, 1, 10}, {halfWidth, halfHeight, 10}}};
    for (const Case& c : cases) {
        ExpectNear(cam.ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport);
    }
}

TEST_F(CameraTest, RoundTripsThroughScreenAndRays) {
    // The first two cases share one pose and differ only in projection; the third adds roll.
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 euler;
    } cases[] = {{false, {3, 12, -8}, {50, 30, 0}}, {true, {3, 12, -8}, {50, 30, 0}}, {false, {-5, 2, 4}, {10, 120, 5}}};
    const Vector3 points[] = {{0, 0, 0}, {2, 1, 3}, {-4, 0.5f, 1}};
    for (const Case& c : cases) {
        Camera& cam = MakeCamera("Cam", c.position, c.euler, c.orthographic);
        for (Vector3 p : points) {
            const Vector3 screen = cam.WorldToScreenPoint(p);
            // The screen point keeps its depth in z, which is what makes the way back unique. The
            // tolerance is wider because rounding from both conversions adds up.
            ExpectNear(cam.ScreenToWorldPoint(screen), p, 2e-3f);
            const Ray ray = cam.ScreenPointToRay(screen);
            // The ray passes through the point: its distance from the ray is zero.
            const Vector3 toPoint = p - ray.origin;
            const float along = Vector3::Dot(toPoint, ray.direction);
            EXPECT_GT(along, 0.0f);
            // The dot product is a distance along the ray only because the direction has length 1,
            // checked next. GetPoint then gives the point of the ray nearest to p, which equals p
            // only if the ray goes through it.
            ExpectNear(ray.GetPoint(along), p, 5e-3f);
            EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        }
        // cam dangles after this, so it must stay the last use in the loop.
        Object::DestroyImmediate(&cam.gameObject());
    }
}

TEST_F(CameraTest, OrthographicKeepsSizeAtEveryDepth) {
    Camera& cam = MakeCamera("Cam", Vector3::zero(), Vector3::zero(), true);
    // The size is half the height of the view: the top edge is at y = 4 and the bottom at y = -4,
    // at depth 1 as at depth 50.
    cam.SetOrthographicSize(4);
    for (float depth : {1.0f, 50.0f}) {
        ExpectNear(cam.ViewportToWorldPoint({0.5f, 1.0f, depth}), {0, 4, depth});
        ExpectNear(cam.WorldToViewportPoint({0, -4, depth}), {0.5f, 0.0f, depth});
    }
    // Even from a corner of the screen the ray runs straight ahead; in perspective it would lean
    // outwards.
    ExpectNear(cam.ScreenPointToRay(Vector2(0, 0)).direction, Vector3::forward());
}

TEST_F(CameraTest, ProjectionMapsClipPlanesToTheGlCube) {
    Camera& cam = MakeCamera("Cam", Vector3::zero(), Vector3::zero());
    cam.SetNearClipPlane(0.5f);
    cam.SetFarClipPlane(100);
    for (bool ortho : {false, true}) {
        cam.SetOrthographic(ortho);
        const Matrix4x4 p = cam.projectionMatrix();
        // Points ahead of the camera have positive z here. The near plane must land on -1 and the
        // far plane on 1 in both projections.
        EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-4f);
        EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);
    }
}

TEST_F(CameraTest, WorldToCameraIgnoresScale) {
    Camera& cam = MakeCamera("Cam", {1, 2, 3}, {0, 90, 0});
    cam.transform().SetLocalScale({3, 3, 3});
    // Turned by 90 degrees the camera faces +X, so a point one unit further along X is at depth 1.
    // If the scale of 3 leaked in, the depth would be a third.
    ExpectNear(cam.worldToCameraMatrix().MultiplyPoint3x4({2, 2, 3}), {0, 0, 1});
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    Camera& untagged = MakeCamera("Other", Vector3::zero(), Vector3::zero());
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& a = MakeCamera("A", Vector3::zero(), Vector3::zero());
    Camera& b = MakeCamera("B", Vector3::zero(), Vector3::zero());
    a.gameObject().SetTag("MainCamera");
    b.gameObject().SetTag("MainCamera");
    a.SetDepth(5);
    b.SetDepth(-1);
    // First means lowest depth, not first created: B at -1 comes before A at 5.
    EXPECT_EQ(Camera::main(), &b);
    b.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &a);
    a.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Disabled cameras and those on inactive objects leave the list as well, so only the untagged
    // one remains.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    EXPECT_EQ(Camera::allCameras().front(), &untagged);
}

TEST_F(CameraTest, RendersInDepthOrderAndNotifiesEachFrameHeadless) {
    Camera& late = MakeCamera("Late", Vector3::zero(), Vector3::zero());
    Camera& early = MakeCamera("Early", Vector3::zero(), Vector3::zero());
    Camera& off = MakeCamera("Off", Vector3::zero(), Vector3::zero());
    late.SetDepth(10);
    early.SetDepth(-2);
    off.SetEnabled(false);
    std::vector<std::string> order;
    for (Camera* c : {&late, &early, &off})
        c->rendered.Add([&order, c] { order.push_back(c->gameObject().name()); });
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"Early", "Late", "Early", "Late"}));
}

TEST_F(CameraTest, PixelRectFollowsTheScreenAndViewportRect) {
    Camera& cam = MakeCamera("Cam", Vector3::zero(), Vector3::zero());
    cam.SetRect({0.5f, 0, 0.5f, 0.5f});
    // Resizing after SetRect shows that pixels are worked out from the current screen: 800 * 0.5 =
    // 400 and 600 * 0.5 = 300. The centre of that area is (400 + 200, 150).
    Screen::SetResolution(800, 600);
    const Rect r = cam.pixelRect();
    EXPECT_FLOAT_EQ(r.x, 400);
    EXPECT_FLOAT_EQ(r.width, 400);
    EXPECT_FLOAT_EQ(r.height, 300);
    ExpectNear(cam.WorldToScreenPoint({0, 0, 5}), {600, 150, 5});
}

TEST_F(CameraTest, ShadowDistanceIsNeverNegative) {
    QualitySettings::SetShadowDistance(45);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 45);
    // Starting from 45 tells clamping from ignoring: an ignored call would leave 45, not 0.
    QualitySettings::SetShadowDistance(-3);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 0);
}

}  // namespace
