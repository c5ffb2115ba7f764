/*
 * Exercises SplinePath through its public calls: length, evaluation by percent, travel by
 * distance, projection of a point and loading from content. Percent runs from 0 to 1 along the arc
 * length, so many expected values are simply fractions of length(). Paths built in code come from
 * MakePath, and their results are read back in world space. Open and closed paths share the same
 * calls but differ at the ends, where one clamps and the other wraps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/spline/SplinePath.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {

constexpr float kTolerance = 1e-3f;

// Compares each axis on its own, so a failure names the axis and the tolerance bounds one
// component, not the distance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

class SplinePathTest : public RuntimeFixture {
protected:
    // Calls rt() before creating anything and drops its result. The returned component belongs to
    // its GameObject, so a test has nothing to free.
    SplinePath& MakePath(std::vector<Vector3> points, bool closed) {
        rt();
        SplinePath* path = GameObject::Create("Path")->AddComponent<SplinePath>();
        path->SetPoints(std::move(points));
        path->SetClosed(closed);
        return *path;
    }
    // An S-shaped open walk and a square loop, as way paths are laid out.
    SplinePath& Winding() { return MakePath({{0, 0, 0}, {4, 0, 3}, {8, 0, -2}, {12, 1, 4}, {16, 0, 0}}, false); }
    SplinePath& Loop() { return MakePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true); }
};

TEST_F(SplinePathTest, StraightPathIsMeasuredInWorldUnits) {
    SplinePath& path = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    EXPECT_NEAR(path.length(), 10, kTolerance);
    ExpectNear(path.EvaluatePosition(0.25), {2.5f, 0, 0});
    ExpectNear(path.EvaluateForward(0.5), {1, 0, 0});
    const SplineTravel step = path.Travel(0.25, 5, SplineDirection::Forward);
    EXPECT_NEAR(step.percent, 0.75, 1e-5);
    EXPECT_FALSE(step.reachedEnd);
}

TEST_F(SplinePathTest, EqualDistancesCoverEqualArcOnACurvedPath) {
    SplinePath& path = Winding();
    const float step = 0.1f;
    double percent = 0;
    Vector3 previous = path.EvaluatePosition(0);
    int steps = 0;
    // The loop is entered only because a default SplineTravel has reachedEnd false. Each pass
    // starts from the percent the last one returned, so errors would add up over the walk.
    for (SplineTravel t; !t.reachedEnd; ++steps) {
        t = path.Travel(percent, step, SplineDirection::Forward);
        const Vector3 here = path.EvaluatePosition(t.percent);
        // The last step may be cut short by the end of the path, so it is left out of the
        // equal-step checks.
        if (!t.reachedEnd) {
            EXPECT_NEAR(t.moved, step, 1e-4);
            EXPECT_NEAR(path.CalculateLength(percent, t.percent), step, 1e-3);
            // A short chord of a smooth curve is as long as its arc.
            EXPECT_NEAR(Vector3::Distance(previous, here), step, 1e-3);
        }
        previous = here;
        percent = t.percent;
    }
    // A remainder counts as a step of its own: a path of 20.05 units would take 200 full steps and
    // one of 0.05, so 201.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(path.length() / step)));
    EXPECT_DOUBLE_EQ(percent, 1.0);
}

TEST_F(SplinePathTest, OpenPathClampsAtBothEnds) {
    SplinePath& path = Winding();
    const float length = path.length();
    struct Case {
        double from;
        float distance;
        SplineDirection direction;
        double percent;
        float moved;
        bool reachedEnd;
    };
    // Travel stops at the end and moved reports the distance really covered: from 0.9, a whole
    // length forward covers only a tenth of it. A negative distance reverses the direction while
    // moved stays positive. Pushing against the end reports reachedEnd with nothing moved, but a
    // zero distance does not, even on the start.
    const Case cases[] = {
        {0.9, length, SplineDirection::Forward, 1.0, 0.1f * length, true},
        {0.1, length, SplineDirection::Backward, 0.0, 0.1f * length, true},
        {0.5, 0.5f * length, SplineDirection::Forward, 1.0, 0.5f * length, true},
        {0.5, -0.25f * length, SplineDirection::Forward, 0.25, 0.25f * length, false},
        {1.0, 1, SplineDirection::Forward, 1.0, 0, true},
        {0.0, 0, SplineDirection::Backward, 0.0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.distance);
        const SplineTravel t = path.Travel(c.from, c.distance, c.direction);
        EXPECT_NEAR(t.percent, c.percent, 1e-5);
        EXPECT_NEAR(t.moved, c.moved, 1e-3);
        EXPECT_EQ(t.reachedEnd, c.reachedEnd);
    }
}

TEST_F(SplinePathTest, ClosedPathWrapsPastItsStart) {
    SplinePath& path = Loop();
    const float length = path.length();
    // Rounded between the 40-unit square through its corners and the circle through them.
    EXPECT_GT(length, 40.f);
    EXPECT_LT(length, 2 * Mathf::PI * std::sqrt(50.f));
    struct Case {
        double from;
        float distance;
        SplineDirection direction;
        double percent;
        bool reachedEnd;
    };
    // Whole laps drop out of the percent: 0.25 plus 2.5 is 2.75, which lands on 0.75. Here
    // reachedEnd means that the seam was crossed, not that travel stopped, so moved is still the
    // full distance.
    const Case cases[] = {
        {0.9, 0.2f * length, SplineDirection::Forward, 0.1, true},
        {0.05, 0.1f * length, SplineDirection::Backward, 0.95, true},
        {0.25, 2.5f * length, SplineDirection::Forward, 0.75, true},
        {0.2, 0.3f * length, SplineDirection::Forward, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from);
        const SplineTravel t = path.Travel(c.from, c.distance, c.direction);
        EXPECT_NEAR(t.percent, c.percent, 1e-5);
        EXPECT_EQ(t.reachedEnd, c.reachedEnd);
        EXPECT_NEAR(t.moved, c.distance, 1e-3);
    }
    // The loop closes smoothly: start and end are one place with one direction.
    ExpectNear(path.EvaluatePosition(0), path.EvaluatePosition(1));
    ExpectNear(path.EvaluateForward(0), path.EvaluateForward(1), 1e-2f);
    ExpectNear(path.EvaluatePosition(1.25), path.EvaluatePosition(0.25));
}

TEST_F(SplinePathTest, PercentAndPositionRoundTripThroughProjection) {
    for (bool closed : {false, true}) {
        SplinePath& path = closed ? Loop() : Winding();
        // 1.0 is left out because on the closed loop it is the same place as 0.0, and projection
        // can give back only one of them. 0.999 checks that points just before the seam keep their
        // percent.
        for (double percent : {0.0, 0.1, 0.33, 0.5, 0.77, 0.999}) {
            SCOPED_TRACE(testing::Message() << (closed ? "closed " : "open ") << percent);
            const Vector3 point = path.EvaluatePosition(percent);
            const SplineSample nearest = path.Project(point);
            EXPECT_NEAR(nearest.percent, percent, 1e-4);
            ExpectNear(nearest.position, point);
        }
    }
}

TEST_F(SplinePathTest, ProjectionFindsTheNearestPointOfThePath) {
    SplinePath& line = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    struct Case {
        Vector3 point;
        Vector3 nearest;
        double percent;
    };
    const Case cases[] = {
        {{5, 3, 0}, {5, 0, 0}, 0.5},
        {{15, 0, 2}, {10, 0, 0}, 1.0},
        {{-4, 1, 0}, {0, 0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        const SplineSample s = line.Project(c.point);
        ExpectNear(s.position, c.nearest);
        EXPECT_NEAR(s.percent, c.percent, 1e-5);
    }
}

TEST_F(SplinePathTest, CurvePassesThroughEveryControlPoint) {
    SplinePath& path = Winding();
    for (const Vector3& p : path.points()) {
        const SplineSample s = path.Project(p);
        ExpectNear(s.position, p);
    }
}

TEST_F(SplinePathTest, PointsAreLocalToTheTransformAndChangesAreSeen) {
    SplinePath& path = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
    // Measuring before the transform changes means that a length kept from this call would fail
    // the checks below.
    EXPECT_NEAR(path.length(), 10, kTolerance);
    path.transform().SetPosition({0, 0, 5});
    path.transform().SetLocalScale({2, 2, 2});
    path.transform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(path.length(), 20, kTolerance);
    // The local end (10, 0, 0) is scaled to 20 units, the 90 degree yaw turns +x to -z, and the
    // offset on z gives 5 - 20 = -15.
    ExpectNear(path.EvaluatePosition(1), {0, 0, -15});
    ExpectNear(path.EvaluateForward(0.5), {0, 0, -1});
    path.SetPoint(1, {5, 0, 0});
    EXPECT_NEAR(path.length(), 10, kTolerance);
}

TEST_F(SplinePathTest, DegeneratePathsGiveFiniteAnswers) {
    SplinePath& empty = MakePath({}, false);
    empty.transform().SetPosition({1, 2, 3});
    EXPECT_EQ(empty.length(), 0);
    // With no points, evaluation falls back to the position of the transform, and travel reports
    // the end at once.
    ExpectNear(empty.EvaluatePosition(0.5), {1, 2, 3});
    EXPECT_EQ(empty.Project({9, 9, 9}).percent, 0);
    EXPECT_TRUE(empty.Travel(0, 1).reachedEnd);

    // Doubled points give segments of zero length, where normalising a direction would divide zero
    // by zero. The forward vector must still have unit length.
    SplinePath& repeated = MakePath({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 0}}, false);
    EXPECT_NEAR(repeated.length(), 5, kTolerance);
    for (double percent : {0.0, 0.5, 1.0}) {
        const Vector3 forward = repeated.EvaluateForward(percent);
        EXPECT_FALSE(std::isnan(forward.x));
        EXPECT_NEAR(forward.magnitude(), 1, kTolerance);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(SplinePathTest, ControlPointsComeFromContent) {
    const std::filesystem::path content = dataDir() / "content";
    std::filesystem::create_directories(content / "Prefabs");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the content is loaded.
    std::ofstream(content / "Prefabs" / "WayPath.json") << R"({"name": "WayPath", "components": [
        {"type": "SplinePath", "closed": true, "points": [[0, 0, 0], [10, 0, 0], [10, 0, 10], [0, 0, 10]]}]})";
    UseContent(content);
    rt();
    const SplinePath* asset = Resources::Load<SplinePath>("Prefabs/WayPath");
    ASSERT_NE(asset, nullptr);
    const SplinePath* clone = Object::Instantiate(*asset);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->closed());
    ASSERT_EQ(clone->pointCount(), 4);
    EXPECT_NEAR(clone->length(), Loop().length(), kTolerance);
    EXPECT_TRUE(errors().empty());
}
