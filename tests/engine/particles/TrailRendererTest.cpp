/*
 * Moves an object with a trail and checks which points the trail records, how long it keeps them,
 * and how width and colour follow their age. Frames last 1/8 s throughout, so ages are whole
 * multiples of 0.125. Points are ordered from the oldest at index 0 to the newest at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleModule.h"
#include "engine/particles/TrailRenderer.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

class TrailRendererTest : public RuntimeFixture {
protected:
    TrailRenderer& Make() {
        rt();
        return *GameObject::Create("Trail")->AddComponent<TrailRenderer>();
    }
    // Moves the object `step` along x before each frame of 1/8 s.
    void Move(TrailRenderer& trail, float step, int frames) {
        // The position changes before the frame runs, so the frame sees the object at its new
        // place.
        for (int i = 0; i < frames; ++i) {
            trail.transform().SetPosition(trail.transform().position() + Vector3(step, 0, 0));
            Frames(1, 0.125);
        }
    }
};

TEST_F(TrailRendererTest, RecordsAPointEachTimeTheObjectHasMovedFarEnough) {
    TrailRenderer& trail = Make();
    trail.SetMinVertexDistance(0.2f);
    // The first frame records the starting point, without any movement.
    Frames(1, 0.125);
    ASSERT_EQ(trail.positionCount(), 1);
    Move(trail, 0.5f, 4);
    EXPECT_EQ(trail.positionCount(), 5);
    Move(trail, 0.06f, 3);  // 0.18 in all: not yet far enough
    EXPECT_EQ(trail.positionCount(), 5);
    // Distance counts from the last recorded point, not from the last frame: 4 x 0.06 = 0.24
    // passes the minimum of 0.2, and the new point lies at 2.24.
    Move(trail, 0.06f, 1);
    EXPECT_EQ(trail.positionCount(), 6);

    std::vector<Vector3> positions(10);
    ASSERT_EQ(trail.GetPositions(positions), 6);
    EXPECT_NEAR(positions[0].x, 0, 1e-4);
    EXPECT_NEAR(positions[4].x, 2, 1e-4);
    EXPECT_NEAR(positions[5].x, 2.24f, 1e-4);
}

TEST_F(TrailRendererTest, PointsExpireAfterTheTrailTime) {
    TrailRenderer& trail = Make();
    trail.SetTime(0.5f);
    Move(trail, 1, 12);
    // Recorded at 1/8-s frames: those younger than half a second are the last four.
    EXPECT_EQ(trail.positionCount(), 4);
    // The points at 9, 10, 11 and 12 remain; the one at 8 is exactly half a second old and already
    // gone.
    EXPECT_NEAR(trail.GetPosition(0).x, 9, 1e-4);

    // A trail that no longer emits still ages, so four more frames empty it even though the object
    // moves.
    trail.SetEmitting(false);
    Move(trail, 1, 4);
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(TrailRendererTest, WidthAndColourRunFromTheNewestPointToTheOldest) {
    TrailRenderer& trail = Make();
    trail.SetTime(1);
    trail.SetWidths(1, 0);
    trail.SetWidthMultiplier(2);
    trail.SetColorGradient(Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0)));
    Move(trail, 1, 5);
    const std::vector<TrailPoint>& points = trail.points();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points.back().width, 2, 1e-4);
    EXPECT_NEAR(points.back().color.a, 1, 1e-4);
    // Four frames older than the newest point, which is half of the trail time of one second.
    EXPECT_NEAR(points.front().width, 2 * (1 - 0.5f), 1e-4);  // half a second old
    EXPECT_NEAR(points.front().color.a, 0.5f, 1e-4);
    trail.SetWidthMultiplier(4);  // a pooled trail rescaled for its next use
    // No frame has run since the change, so the points have to show the new multiplier at once.
    EXPECT_NEAR(trail.points().back().width, 4, 1e-4);
}

TEST_F(TrailRendererTest, ClearStartsAgainFromWhereTheObjectIs) {
    TrailRenderer& trail = Make();
    Move(trail, 1, 5);
    trail.transform().SetPosition({100, 0, 0});
    // Clearing after the jump keeps the trail from stretching from x = 5 to x = 100.
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
    Frames(1, 0.125);
    ASSERT_EQ(trail.positionCount(), 1);
    EXPECT_NEAR(trail.GetPosition(0).x, 100, 1e-4);
}

TEST_F(TrailRendererTest, OnlyEnabledTrailsAdvance) {
    TrailRenderer& trail = Make();
    trail.SetEnabled(false);
    // Disabling takes the trail off the module's list, which is why the moves below record
    // nothing.
    EXPECT_EQ(ParticleModule::Find()->trailCount(), 0u);
    Move(trail, 1, 3);
    EXPECT_EQ(trail.positionCount(), 0);
    trail.SetEnabled(true);
    Move(trail, 1, 3);
    EXPECT_EQ(trail.positionCount(), 3);
    // An index past the end gives zero and reports one error, which the next line counts.
    EXPECT_EQ(trail.GetPosition(7), Vector3::zero());
    EXPECT_EQ(errors().size(), 1u);
}
