/*
 * Checks two-dimensional vector arithmetic against values worked out by hand. Angles are in
 * degrees and positive from right towards up, and a vector too short to have a direction gives a
 * zero result. The last test is the one with state: it feeds position and velocity back into the
 * damping call frame after frame.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector2Test, SignedAngleIsPositiveCounterClockwise) {
    struct Case {
        Vector2 from;
        Vector2 to;
        float expected;
    };
    const Case cases[] = {
        {Vector2::right(), Vector2::up(), 90.0f},
        {Vector2::up(), Vector2::right(), -90.0f},
        {Vector2::right(), {-1.0f, -1.0f}, -135.0f},
        {Vector2::right(), Vector2::left(), 180.0f},
        {Vector2::zero(), Vector2::up(), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.expected, 1e-4f) << c.from << " -> " << c.to;
        // The unsigned angle has the same size, so the table needs no second column.
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), Mathf::Abs(c.expected), 1e-4f) << c.from << " -> " << c.to;
    }
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::Perpendicular(Vector2::right())), 90.0f, 1e-4f);
}

TEST(Vector2Test, NormalizeZeroesTinyVectors) {
    EXPECT_EQ(Vector2(0.0f, -3.0f).normalized(), Vector2::down());
    // About 1.4e-6 long, too short to give a direction.
    EXPECT_EQ(Vector2(1e-6f, 1e-6f).normalized(), Vector2::zero());
}

TEST(Vector2Test, ComponentWiseOperators) {
    EXPECT_EQ(Vector2(2.0f, 3.0f) * Vector2(4.0f, -1.0f), Vector2(8.0f, -3.0f));
    EXPECT_EQ(Vector2(2.0f, 3.0f) / Vector2(4.0f, -1.0f), Vector2(0.5f, -3.0f));
    EXPECT_EQ(Vector2::Scale({2.0f, 3.0f}, {4.0f, -1.0f}), Vector2(8.0f, -3.0f));
    EXPECT_EQ(Vector2::Min({1.0f, 5.0f}, {3.0f, 2.0f}), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector2::Max({1.0f, 5.0f}, {3.0f, 2.0f}), Vector2(3.0f, 5.0f));
}

TEST(Vector2Test, MoveTowardsAndClampMagnitude) {
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), {0.0f, 10.0f}, 4.0f), Vector2(0.0f, 4.0f));
    // The target is 1 away and the step allows 4, so the move ends on the target.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), {0.0f, 1.0f}, 4.0f), Vector2(0.0f, 1.0f));
    EXPECT_EQ(Vector2::ClampMagnitude({6.0f, 8.0f}, 5.0f), Vector2(3.0f, 4.0f));
    EXPECT_EQ(Vector2::Reflect({1.0f, -2.0f}, Vector2::up()), Vector2(1.0f, 2.0f));
}

TEST(Vector2Test, SmoothDampArrives) {
    Vector2 position(-3.0f, 1.0f);
    // Carried from call to call; resetting it inside the loop would lose the motion built up so
    // far.
    Vector2 velocity;
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector2::SmoothDamp(position, {2.0f, 2.0f}, velocity, 0.25f, 1.0f / 60.0f);
    }
    EXPECT_EQ(position, Vector2(2.0f, 2.0f));
}

}  // namespace
}  // namespace Engine
