/*
 * Checks the Tracker, which places a rig on a sphere around its target's offset position and turns
 * it to face that point. The first tests set azimuth, elevation and radius and read back the
 * orbit. The others cover ChangeTarget: an immediate snap, travel at the rig's speed without a
 * child root, and a timed glide of the child root when there is one. Completion callbacks run at
 * once unless a glide is under way.
 */
#include "game/presentation/Tracker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace Slime::Ingame {
namespace {

using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TrackerTest : public PresentationFixture {
protected:
    void SetUp() override {
        WriteContent();
        rt();
        target = Engine::GameObject::Create("Target");
        target->transform().SetPosition({1, 0, 2});
        other = Engine::GameObject::Create("Other");
        // 20 units from the first target along x, which sets the travel and glide distances below.
        other->transform().SetPosition({21, 0, 2});
    }

    Engine::GameObject* target = nullptr;
    Engine::GameObject* other = nullptr;
};

TEST_F(TrackerTest, OrbitSitsOnTheSphereAndLooksAtTheTarget) {
    struct Case {
        float azimuth, elevation, radius;
        Vector3 offset;  // end - begin
    };
    // Elevation is measured from the vertical: at 60° and radius 10 the height is 10 × cos 60° = 5
    // and the ground distance 10 × sin 60° ≈ 8.66. Azimuth 0 lies towards -z and 90 towards +x.
    const float s60 = std::sin(60 * Engine::Mathf::Deg2Rad);
    const Case cases[] = {
        {0, 60, 10, {0, 5, -10 * s60}},     // behind the target, half the radius above
        {90, 60, 10, {10 * s60, 5, 0}},
        {180, 30, 4, {0, 4 * s60, 2}},
        {270, 60, 2, {-2 * s60, 1, 0}},
    };
    Tracker* rig = Engine::GameObject::Create("Rig")->AddComponent<Tracker>();
    rig->SetBeginOffset({0, 1, 0});
    rig->ChangeTarget(&target->transform(), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.azimuth);
        rig->SetAzimuth(c.azimuth);
        rig->SetElevation(c.elevation);
        rig->SetRadius(c.radius);
        const Tracker::Orbit orbit = rig->CalculateTrackingInfo();
        // The target at (1, 0, 2) plus the begin offset (0, 1, 0).
        ExpectNear(orbit.begin, Vector3(1, 1, 2));
        ExpectNear(orbit.end - orbit.begin, c.offset);
        ExpectNear(orbit.rotation * Vector3::forward(), (orbit.begin - orbit.end).normalized());
    }

    rig->SetAzimuth(0);
    rig->SetElevation(60);
    rig->SetRadius(10);
    rig->Tracking(true, true);
    const Vector3 look = rig->transform().forward();
    // 60° from the vertical means looking down by 90 - 60 = 30°; forward.y is negative then, hence
    // the sign.
    EXPECT_NEAR(std::asin(-look.y) * Engine::Mathf::Rad2Deg, 30, 1e-3);
    EXPECT_NEAR(rig->transform().position().y - 1, 5, 1e-4);
}

TEST_F(TrackerTest, PropertiesWrapAndClamp) {
    struct Case {
        float in, azimuth, elevation, radius;
    };
    // Azimuth wraps at 360 (-10 gives 350), elevation wraps at 90 (370 - 4 × 90 = 10, and -10
    // gives 80), and radius only stops at 0 from below.
    const Case cases[] = {{370, 10, 10, 370}, {-10, 350, 80, 0}, {90, 90, 0, 90}, {360, 0, 0, 360}};
    Tracker* rig = Engine::GameObject::Create("Rig")->AddComponent<Tracker>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        rig->SetAzimuth(c.in);
        rig->SetElevation(c.in);
        rig->SetRadius(c.in);
        EXPECT_NEAR(rig->Azimuth(), c.azimuth, 1e-3);
        EXPECT_NEAR(rig->Elevation(), c.elevation, 1e-3);
        EXPECT_NEAR(rig->Radius(), c.radius, 1e-3);
    }
}

TEST_F(TrackerTest, LateTickTravelsAtMoveSpeedAndManualWaitsForItsOwner) {
    Tracker* rig = Engine::GameObject::Create("Rig")->AddComponent<Tracker>();
    rig->ChangeTarget(&target->transform(), true);
    // Read while the rig still sits at the first target's orbit, so this is where the travel
    // starts.
    const Vector3 end = rig->CalculateTrackingInfo().end;
    rig->ChangeTarget(&other->transform(), false);  // no child root: travels at its speed
    Frames(1);
    EXPECT_NEAR((rig->transform().position() - end).magnitude(), 3.5f / 60, 1e-4);

    rig->ChangeUpdateTime(Tracker::UpdateTime::Manual);
    const Vector3 held = rig->transform().position();
    // The target is still far off, so a rig that went on updating itself would move during these
    // frames.
    Frames(5);
    ExpectNear(rig->transform().position(), held);
}

TEST_F(TrackerTest, ImmediateChangeOrChangeWithoutGlideCompletesAtOnce) {
    Tracker* rig = Engine::GameObject::Create("Rig")->AddComponent<Tracker>();
    int done = 0;
    rig->ChangeTarget(&target->transform(), true, [&] { ++done; });
    EXPECT_EQ(done, 1);
    ExpectNear(rig->transform().position(), rig->CalculateTrackingInfo().end);
    rig->ChangeTarget(&target->transform(), false, [&] { ++done; });  // same target, nothing gliding
    EXPECT_EQ(done, 2);
    rig->ChangeTarget(&other->transform(), false, [&] { ++done; });   // no child root to glide
    EXPECT_EQ(done, 3);
}

TEST_F(TrackerTest, GlideKeepsTheCameraInPlaceAndRunsEveryCompletionOnceAtItsEnd) {
    Tracker* rig = Spawn<Tracker>("Prefabs/TestRig");
    ASSERT_NE(rig, nullptr);
    Engine::Transform* child = rig->transform().Find("ChildRoot");
    rig->ChangeTarget(&target->transform(), true);
    const Vector3 cameraBefore = child->position();

    int first = 0, second = 0;
    rig->ChangeTarget(&other->transform(), false, [&] { ++first; });
    // The rig has already jumped to its new end position, so the child root's local position has
    // to take up the difference; the glide brings that offset back to zero.
    ExpectNear(child->position(), cameraBefore);  // nothing jumps on screen
    ExpectNear(rig->transform().position(), rig->CalculateTrackingInfo().end);
    EXPECT_TRUE(rig->IsChangingTarget());

    // 20 units at 0.1 s per 2 units: a 1 s glide.
    Frames(30);
    // Half way through, a second request for the same target joins the running glide, and its
    // callback waits with the first.
    rig->ChangeTarget(&other->transform(), false, [&] { ++second; });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_GT(child->localPosition().magnitude(), 1);

    // 30 + 35 = 65 frames, just past the 60 of the glide. Had the second request restarted it, it
    // would run until frame 90.
    Frames(35);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(rig->IsChangingTarget());
    ExpectNear(child->localPosition(), Vector3::zero());
    Frames(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Slime::Ingame
