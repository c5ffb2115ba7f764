/*
 * Checks three-dimensional vector arithmetic, both as single results and as properties that hold
 * between operations, such as the two projections adding up to the vector. Vector equality itself
 * has a small tolerance, which the first test pins down and the exact-looking comparisons after it
 * lean on; Near is used where a wider or explicit tolerance is wanted. The damping tests run a
 * small simulation in which position and velocity pass from one call to the next.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathAssertions.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(Vector3Test, EqualityToleratesRoundingNoiseOnly) {
    const Vector3 base(1.0f, 2.0f, 3.0f);
    // The tolerance lies near 1e-5: a difference of 9e-6 still counts as equal and one of 1.1e-5
    // does not.
    EXPECT_EQ(base, Vector3(1.0f, 2.0f, 3.000009f));
    EXPECT_NE(base, Vector3(1.0f, 2.0f, 3.000011f));
    EXPECT_EQ(Vector3(0.1f, 0.2f, 0.0f) + Vector3(0.2f, 0.1f, 0.0f), Vector3(0.3f, 0.3f, 0.0f));
}

TEST(Vector3Test, NormalizeZeroesTinyVectors) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // The cut-off for a usable direction lies between the lengths 1e-6, which gives zero, and
    // 2e-5, which still becomes a unit vector.
    const Case cases[] = {
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},
        {{0.0f, 0.0f, -7.0f}, Vector3::back()},
        {{2e-5f, 0.0f, 0.0f}, Vector3::right()},
        {{1e-6f, 0.0f, 0.0f}, Vector3::zero()},
        {Vector3::zero(), Vector3::zero()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.input.normalized(), c.expected)) << c.input;
        // The in-place form works on a copy of the input and has to agree with the form that
        // returns a new vector.
        Vector3 mutated = c.input;
        mutated.Normalize();
        EXPECT_TRUE(Near(mutated, c.expected)) << c.input;
    }
}

TEST(Vector3Test, CrossIsLeftHanded) {
    // Going round right, up, forward in cyclic order, two neighbours give the third; swapping the
    // arguments would flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector3Test, Angles) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float angle;
        float signedAroundUp;
    };
    // The axis decides the sign alone and does not flatten the vectors: up to (0, 1, 1) stays 45
    // degrees although the axis is up. There, and for opposite vectors, the cross product has no
    // part along the axis, and the result counts as positive. A zero vector gives 0.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90.0f, 90.0f},
        {Vector3::forward(), Vector3::left(), 90.0f, -90.0f},
        {Vector3::forward(), Vector3::back(), 180.0f, 180.0f},
        {Vector3::forward(), Vector3::forward() * 5.0f, 0.0f, 0.0f},
        {Vector3::up(), {0.0f, 1.0f, 1.0f}, 45.0f, 45.0f},
        {Vector3::zero(), Vector3::forward(), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAroundUp, 1e-4f);
    }
}

TEST(Vector3Test, SignedAngleAgreesWithAngleAxis) {
    const Vector3 axis = Vector3(1.0f, 2.0f, -0.5f).normalized();
    // Has to be perpendicular to the axis. A part along the axis would not turn, and the angle
    // between the vectors would come out smaller than the rotation.
    const Vector3 from = Vector3::ProjectOnPlane({0.3f, -1.0f, 2.0f}, axis);
    // Stays clear of 180 degrees, where rounding could flip the sign.
    for (float angle = -175.0f; angle <= 175.0f; angle += 25.0f) {
        const Vector3 to = Quaternion::AngleAxis(angle, axis) * from;
        EXPECT_NEAR(Vector3::SignedAngle(from, to, axis), angle, 2e-3f);
    }
}

TEST(Vector3Test, MoveTowardsStopsAtTarget) {
    const Vector3 target(10.0f, 0.0f, 0.0f);
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 3.0f), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3(9.0f, 0.0f, 0.0f), target, 3.0f), target);
    // A negative step moves away from the target. Standing on the target there is no direction to
    // move in, so the next call stays put.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, -1.0f), Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(target, target, -1.0f), target);
}

TEST(Vector3Test, ClampMagnitudeKeepsDirection) {
    EXPECT_EQ(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 2.5f), Vector3(1.5f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 10.0f), Vector3(3.0f, 4.0f, 0.0f));
}

TEST(Vector3Test, ProjectionsSplitAVector) {
    const Vector3 vector(2.0f, -3.0f, 5.0f);
    // Two of the normals are not of unit length, so projecting has to allow for the length of the
    // normal.
    for (const Vector3 normal : {Vector3::up(), Vector3(1.0f, 1.0f, 0.0f), Vector3(-4.0f, 0.5f, 2.0f)}) {
        SCOPED_TRACE(normal);
        const Vector3 along = Vector3::Project(vector, normal);
        const Vector3 across = Vector3::ProjectOnPlane(vector, normal);
        EXPECT_TRUE(Near(along + across, vector));
        EXPECT_NEAR(Vector3::Dot(across, normal), 0.0f, 1e-5f);
        // A zero cross product shows that the first part is parallel to the normal.
        EXPECT_TRUE(Near(Vector3::Cross(along, normal), Vector3::zero(), 1e-4f));
    }
    // A zero normal has no direction: nothing lies along it, and the whole vector is left over.
    EXPECT_EQ(Vector3::Project(vector, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(vector, Vector3::zero()), vector);
}

TEST(Vector3Test, ReflectMirrorsAcrossTheNormal) {
    EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector3::Reflect({0.0f, 0.0f, 2.0f}, Vector3::back()), Vector3(0.0f, 0.0f, -2.0f));
}

TEST(Vector3Test, LerpClampsButLerpUnclampedExtrapolates) {
    const Vector3 a(1.0f, 0.0f, 0.0f);
    const Vector3 b(3.0f, 2.0f, -2.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(2.0f, 1.0f, -1.0f));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(5.0f, 4.0f, -4.0f));
}

TEST(Vector3Test, ConversionsAndIndexing) {
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
    Vector3 v(1.0f, 2.0f, 3.0f);
    v[2] = 7.0f;
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
}

TEST(Vector3Test, SmoothDampArrivesWithoutOvershooting) {
    const Vector3 target(4.0f, -2.0f, 8.0f);
    // One fine step, and one coarse step nearly as long as the smoothing time of 0.3.
    for (const float deltaTime : {1.0f / 60.0f, 0.25f}) {
        SCOPED_TRACE(deltaTime);
        Vector3 position = Vector3::zero();
        Vector3 velocity = Vector3::zero();
        for (int frame = 0; frame * deltaTime < 5.0f; ++frame) {
            position = Vector3::SmoothDamp(position, target, velocity, 0.3f, deltaTime);
            // The way starts at the origin, so the target is also the direction of travel, and a
            // positive dot product means that the position has gone past it.
            ASSERT_LE(Vector3::Dot(position - target, target), 1e-4f);
        }
        EXPECT_TRUE(Near(position, target, 1e-3f));
    }
}

TEST(Vector3Test, SmoothDampRespectsMaxSpeed) {
    const float deltaTime = 1.0f / 60.0f;
    Vector3 position = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    for (int frame = 0; frame < 120; ++frame) {
        const Vector3 before = position;
        // The target is 50 units away (30, 40, 50), ten seconds at the speed limit, so two seconds
        // of frames end well before the approach slows down.
        position = Vector3::SmoothDamp(position, {0.0f, 30.0f, 40.0f}, velocity, 0.2f, 5.0f, deltaTime);
        ASSERT_LE(Vector3::Distance(before, position) / deltaTime, 5.0f + 1e-3f);
    }
    // Two seconds at up to 5 units per second, most of it at full speed.
    EXPECT_LE(position.magnitude(), 10.0f);
    // Getting up to speed from rest may cost less than one unit of the ten.
    EXPECT_GT(position.magnitude(), 9.0f);
}

}  // namespace
}  // namespace Engine
