/*
 * Checks how rotations are built, combined, interpolated and turned back into angles. Since q and
 * -q are the same rotation, most results are compared with SameRotation or by rotating a vector,
 * not by component. Both SameRotation and RotationDistance divide out the length of their
 * operands, so tests that need a unit quaternion check that separately. Angles read back from
 * eulerAngles lie in [0, 360) and are often compared through DeltaAngle, which ignores full turns.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/MathAssertions.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::RotationDistance;
using Testing::SameRotation;

// Gives the other quaternion for the same rotation, used to check which functions treat the two as
// equal.
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

TEST(QuaternionTest, RotationsFollowUnityConventions) {
    struct Case {
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
        const char* what;
    };
    // In the ZXY row the roll takes up to left, the pitch around X leaves it there, and the yaw
    // turns left to forward; another order would end elsewhere. The last row passes an axis that
    // is not of unit length, and a 120 degree turn around that diagonal moves X to Y, Y to Z and Z
    // to X.
    const Case cases[] = {
        {Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::forward(), Vector3::right(), "yaw right"},
        {Quaternion::Euler(0.0f, -90.0f, 0.0f), Vector3::forward(), Vector3::left(), "yaw left"},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::forward(), Vector3::down(), "pitch down"},
        {Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::right(), Vector3::up(), "roll"},
        {Quaternion::Euler(0.0f, 180.0f, 0.0f), Vector3::right(), Vector3::left(), "turn around"},
        // Z, then X, then Y: the roll happens first, then the pitch, then the yaw.
        {Quaternion::Euler(90.0f, 90.0f, 90.0f), Vector3::up(), Vector3::forward(), "ZXY order"},
        {Quaternion::AngleAxis(90.0f, Vector3::up()), Vector3::forward(), Vector3::right(), "angle-axis yaw"},
        {Quaternion::AngleAxis(120.0f, {1.0f, 1.0f, 1.0f}), Vector3::right(), Vector3::up(), "cycle axes"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.rotation * c.input, c.expected)) << c.what;
    }
}

TEST(QuaternionTest, EulerComposesZThenXThenY) {
    // The steps are whole numbers that a float holds exactly, so the loops do not drift. Pitch
    // runs from -150 to 180 and so also covers angles beyond the vertical.
    for (float x = -150.0f; x <= 180.0f; x += 55.0f) {
        for (float y = -170.0f; y <= 180.0f; y += 65.0f) {
            for (float z = -120.0f; z <= 180.0f; z += 75.0f) {
                // The rightmost factor acts first, so roll is written last.
                const Quaternion composed = Quaternion::AngleAxis(y, Vector3::up()) *
                                            Quaternion::AngleAxis(x, Vector3::right()) *
                                            Quaternion::AngleAxis(z, Vector3::forward());
                EXPECT_TRUE(SameRotation(Quaternion::Euler(x, y, z), composed)) << x << ", " << y << ", " << z;
                EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3(x, y, z)), composed));
            }
        }
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripOverAGrid) {
    // Pitch stays within the vertical because anything beyond it comes back as different angles.
    // 89.5 is close to the poles but must still keep yaw and roll apart.
    const float pitches[] = {-90.0f, -89.5f, -60.0f, -10.0f, 0.0f, 25.0f, 89.5f, 90.0f};
    const float angles[] = {-180.0f, -135.0f, -30.0f, 0.0f, 15.0f, 90.0f, 180.0f, 270.0f, 359.5f};
    for (const float x : pitches) {
        for (const float y : angles) {
            for (const float z : angles) {
                SCOPED_TRACE(testing::Message() << "Euler(" << x << ", " << y << ", " << z << ")");
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 euler = q.eulerAngles();
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_GE(euler[axis], 0.0f);
                    // The upper bound is strict: a tiny negative angle plus 360 can round to
                    // exactly 360 in float and still has to come back below it.
                    EXPECT_LT(euler[axis], 360.0f);
                }
                EXPECT_TRUE(SameRotation(Quaternion::Euler(euler), q));
                if (Mathf::Abs(x) < 90.0f) {
                    // An input of -30 is returned as 330, so the difference is taken modulo a full
                    // turn.
                    EXPECT_NEAR(Mathf::DeltaAngle(euler.x, x), 0.0f, 2e-3f);
                    EXPECT_NEAR(Mathf::DeltaAngle(euler.y, y), 0.0f, 2e-3f);
                    EXPECT_NEAR(Mathf::DeltaAngle(euler.z, z), 0.0f, 2e-3f);
                } else {
                    // Gimbal lock: roll is folded into yaw.
                    EXPECT_EQ(euler.x, x > 0.0f ? 90.0f : 270.0f);
                    // At pitch 90 yaw and roll turn around the same vertical axis, and only y - z
                    // matters: Euler(90, 90, 15) reads back as (90, 75, 0). At -90 it is y + z.
                    EXPECT_EQ(euler.z, 0.0f);
                }
            }
        }
    }
}

TEST(QuaternionTest, EulerAnglesCanonicalisesPitchBeyondTheVertical) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // A pitch past the vertical is mirrored back and half a turn is added to yaw and roll: 120
    // becomes 180 - 120 = 60 with 180 and 180. For -135 the mirrored pitch is -45, reported as
    // 315, and yaw 30 becomes 210.
    const Case cases[] = {
        {{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},
        {{180.0f, 10.0f, 20.0f}, {0.0f, 190.0f, 200.0f}},
        {{-135.0f, 30.0f, 0.0f}, {315.0f, 210.0f, 180.0f}},
        {{0.0f, 720.0f, -30.0f}, {0.0f, 0.0f, 330.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 euler = Quaternion::Euler(c.input).eulerAngles();
        // Near compares plain numbers, so 359.9999 would not pass for an expected 0.
        EXPECT_TRUE(Near(euler, c.expected, 1e-3f)) << "Euler" << c.input;
    }
}

TEST(QuaternionTest, YawIsAtan2OfXOverZ) {
    // The second component holds the z direction.
    const Vector2 directions[] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f},
                                  {1.0f, 1.0f}, {-2.0f, 1.0f}, {3.0f, -4.0f}};
    for (const Vector2 d : directions) {
        SCOPED_TRACE(d);
        const Vector3 direction(d.x, 0.0f, d.y);
        // Yaw is measured from +Z towards +X, so x comes first: (1, 0) gives 90 and (0, 1) gives
        // 0.
        const float yaw = Mathf::Atan2(direction.x, direction.z) * Mathf::Rad2Deg;
        EXPECT_TRUE(Near(Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward(), direction.normalized()));
        // Atan2 returns -90 for the direction (-1, 0) while eulerAngles reports 270, so they are
        // compared modulo a full turn.
        EXPECT_NEAR(Mathf::DeltaAngle(Quaternion::LookRotation(direction).eulerAngles().y, yaw), 0.0f, 1e-3f);
    }
}

TEST(QuaternionTest, LookRotationEulerAngles) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Vector3 euler;
    };
    // Positive pitch looks down, so a direction 45 degrees upwards reads as 360 - 45 = 315. With
    // right as the up vector the object rolls by -90, reported as 270. The direction need not be
    // of unit length.
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), Vector3::zero()},
        {{1.0f, 0.0f, 0.0f}, Vector3::up(), {0.0f, 90.0f, 0.0f}},
        {{0.0f, 0.0f, -3.0f}, Vector3::up(), {0.0f, 180.0f, 0.0f}},
        {{-1.0f, 0.0f, 0.0f}, Vector3::up(), {0.0f, 270.0f, 0.0f}},
        {{1.0f, 0.0f, 1.0f}, Vector3::up(), {0.0f, 45.0f, 0.0f}},
        {{0.0f, 1.0f, 1.0f}, Vector3::up(), {315.0f, 0.0f, 0.0f}},
        {Vector3::forward(), Vector3::right(), {0.0f, 0.0f, 270.0f}},
        // Parallel to up: the shortest turn from forward.
        {Vector3::up(), Vector3::up(), {270.0f, 0.0f, 0.0f}},
        {Vector3::down(), Vector3::up(), {90.0f, 0.0f, 0.0f}},
        // Nothing to look along.
        {Vector3::zero(), Vector3::up(), Vector3::zero()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::LookRotation(c.forward, c.up).eulerAngles(), c.euler, 1e-3f))
            << "LookRotation(" << c.forward << ", " << c.up << ")";
    }
}

TEST(QuaternionTest, LookRotationAlignsForwardAndKeepsUpInPlane) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    // The third row looks about 0.6 degrees away from straight down, close to the parallel case
    // but with a usable up vector, which must still decide the yaw. The second row's up vector is
    // neither of unit length nor at right angles to forward.
    const Case cases[] = {
        {{1.0f, 2.0f, 3.0f}, Vector3::up()},
        {{-4.0f, -1.0f, 0.5f}, {0.2f, 1.0f, 0.1f}},
        {{0.0f, -1.0f, -0.01f}, Vector3::up()},
        {{3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward << ", " << c.up);
        const Quaternion rotation = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(rotation * Vector3::forward(), c.forward.normalized()));
        // Up cross forward gives right in this coordinate system, and it fixes the roll around the
        // forward axis.
        EXPECT_TRUE(Near(rotation * Vector3::right(), Vector3::Cross(c.up, c.forward).normalized()));
        // Up is tilted to stay at right angles to forward, so it need not equal the given vector
        // and only has to lie on the same side.
        EXPECT_GT(Vector3::Dot(rotation * Vector3::up(), c.up), 0.0f);
    }
}

TEST(QuaternionTest, FromToRotationTakesTheShortestTurn) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // Opposite vectors have a zero cross product and so give no axis; any perpendicular one will
    // do. The last row is parallel with different lengths, where no turn is needed.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()}, {Vector3::forward(), Vector3::back()},
        {Vector3::up(), Vector3::down()},       {{1.0f, 2.0f, 3.0f}, {-1.0f, -2.0f, -3.0f}},
        {{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}, {{1.0f, 2.0f, 3.0f}, {-3.0f, 1.0f, 0.5f}},
        {{0.0f, 2.0f, 0.0f}, {0.0f, 5.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        const Quaternion rotation = Quaternion::FromToRotation(c.from, c.to);
        // Rotation keeps length, so only directions can match.
        EXPECT_TRUE(Near(rotation * c.from.normalized(), c.to.normalized()));
        // An extra twist around the target would still align the vectors but make the rotation
        // larger than the angle between them, so this check rules it out.
        EXPECT_NEAR(RotationDistance(rotation, Quaternion::identity()), Vector3::Angle(c.from, c.to), 1e-2);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, SlerpMovesAlongTheShortestArcAtConstantSpeed) {
    struct Case {
        Quaternion a;
        Quaternion b;
    };
    // The fourth row's end is negated, which makes the dot product negative. Without flipping one
    // side the path would take 300 degrees instead of 60. The third row is just short of a half
    // turn, and the last is an arc of only 2 degrees.
    const Case cases[] = {
        {Quaternion::identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f)},
        {Quaternion::Euler(10.0f, 20.0f, 30.0f), Quaternion::Euler(-40.0f, 170.0f, 5.0f)},
        {Quaternion::identity(), Quaternion::Euler(0.0f, 179.0f, 0.0f)},
        {Quaternion::Euler(30.0f, 0.0f, 0.0f), Negated(Quaternion::Euler(30.0f, 60.0f, 0.0f))},
        {Quaternion::identity(), Quaternion::Euler(0.0f, 2.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        const double total = RotationDistance(c.a, c.b);
        for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            const Quaternion s = Quaternion::Slerp(c.a, c.b, t);
            // Distance from the start must grow in proportion to t. Together with the next check
            // the two parts add up to the whole, which keeps the result on the shortest arc.
            EXPECT_NEAR(RotationDistance(c.a, s), t * total, 1e-3);
            EXPECT_NEAR(RotationDistance(s, c.b), (1.0f - t) * total, 1e-3);
        }
        // Parameters outside 0 to 1 are clamped to the ends.
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(c.a, c.b, 1.5f), c.b));
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(c.a, c.b, -0.5f), c.a));
        // Linear interpolation takes the same path, only not at constant speed.
        const Quaternion halfway = Quaternion::Lerp(c.a, c.b, 0.5f);
        // SameRotation ignores length, so it is checked here. The plain average of two unit
        // quaternions is too short: for a 90 degree turn its length is cos(22.5), about 0.92.
        EXPECT_NEAR(Quaternion::Dot(halfway, halfway), 1.0f, 1e-6f);
        // By symmetry the two paths meet at the midpoint; at 0.25 they would generally differ.
        EXPECT_TRUE(SameRotation(halfway, Quaternion::Slerp(c.a, c.b, 0.5f)));
    }
}

TEST(QuaternionTest, SlerpUnclampedExtrapolates) {
    const Quaternion quarter = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // 1.5 * 90 = 135 carries on past the end, and -0.5 * 90 = -45 goes back before the start.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, 1.5f),
                             Quaternion::Euler(0.0f, 135.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, -0.5f),
                             Quaternion::Euler(0.0f, -45.0f, 0.0f)));
}

TEST(QuaternionTest, RotateTowardsStepsByDegrees) {
    const Quaternion target = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion start = Quaternion::identity();
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(start, target, 30.0f), Quaternion::Euler(0.0f, 30.0f, 0.0f)));
    // A negative step turns away from the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(start, target, -30.0f), Quaternion::Euler(0.0f, -30.0f, 0.0f)));
    // A step longer than the remaining 90 degrees stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(start, target, 120.0f), target, 1e-4));
}

TEST(QuaternionTest, AngleAxisRoundTrip) {
    struct Case {
        float angle;
        Vector3 axis;
    };
    // 300 degrees must come back as 300, not as 60 around the opposite axis. A negative angle does
    // come back positive with the axis reversed, because -60 around forward and 60 around back are
    // the same quaternion.
    const Case cases[] = {
        {90.0f, Vector3::up()},
        {45.0f, {1.0f, 1.0f, 0.0f}},
        {170.0f, {1.0f, 2.0f, 3.0f}},
        {300.0f, Vector3::right()},
        {-60.0f, Vector3::forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " around " << c.axis);
        float angle = 0.0f;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        const bool flipped = c.angle < 0.0f;
        EXPECT_NEAR(angle, flipped ? -c.angle : c.angle, 1e-3f);
        EXPECT_TRUE(Near(axis, flipped ? -c.axis.normalized() : c.axis.normalized()));
    }

    // Starting at -1 shows that the angle is written even when there is no rotation.
    float angle = -1.0f;
    Vector3 axis;
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    // The identity has no axis of its own, so right is the agreed answer.
    EXPECT_EQ(axis, Vector3::right());
    EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, InverseUndoesAndProductComposes) {
    const Quaternion a = Quaternion::Euler(15.0f, -70.0f, 130.0f);
    const Quaternion b = Quaternion::Euler(-80.0f, 20.0f, 45.0f);
    const Vector3 v(1.0f, -2.0f, 0.5f);
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
    // The inverse is applied after the rotation and must bring the vector back.
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
}

TEST(QuaternionTest, AngleAndEquality) {
    const Quaternion quarter = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), quarter), 90.0f, 1e-3f);
    // The angle ignores the overall sign, so the two forms are 0 degrees apart and not 360.
    EXPECT_EQ(Quaternion::Angle(quarter, Negated(quarter)), 0.0f);
    // As in Unity: q and -q are one rotation, but == compares the quaternions.
    EXPECT_NE(quarter, Negated(quarter));
    // Equality has a tolerance: 0.01 degrees counts as no rotation, while 0.5 does not. EXPECT_EQ
    // on quaternions is therefore approximate throughout these tests.
    EXPECT_EQ(Quaternion::Euler(0.0f, 0.01f, 0.0f), Quaternion::identity());
    EXPECT_NE(Quaternion::Euler(0.0f, 0.5f, 0.0f), Quaternion::identity());
}

TEST(QuaternionTest, NormalizeFallsBackToIdentity) {
    // A zero quaternion has no direction to scale, and dividing by its length would give NaN.
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).normalized(), Quaternion::identity());
    // The length is sqrt(8), so both components become about 0.7071, the sine and cosine of 45
    // degrees, which is a 90 degree yaw.
    const Quaternion scaled(0.0f, 2.0f, 0.0f, 2.0f);
    EXPECT_TRUE(SameRotation(scaled.normalized(), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    EXPECT_NEAR(Quaternion::Dot(scaled.normalized(), scaled.normalized()), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace Engine
