/*
 * Pins down the scalar maths helpers with tables of inputs and exact or nearly exact results,
 * concentrating on ties, zeros, wrap-around and out-of-range parameters. The two SmoothDamp tests
 * work differently: they simulate a sequence of frames, feeding each returned value and the
 * updated velocity into the next call, and check properties of the whole motion.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(MathfTest, ApproximatelyIsRelativeWithADenormalFloor) {
    struct Case {
        float a;
        float b;
        bool expected;
    };
    // The allowed gap grows with the operands: at 1e6 a difference of 0.5 passes and 2 fails,
    // while at 1 even 0.000002 is too much. Near zero the fixed floor takes over and is exclusive,
    // so seven Epsilon pass and eight do not.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0000001f, true},
        {1.0f, 1.000002f, false},
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},
        {-3.0f, 3.0f, false},
        {0.0f, Mathf::Epsilon * 7.0f, true},
        {0.0f, Mathf::Epsilon * 8.0f, false},
        {0.0f, 1e-30f, false},
        {-1e-30f, 1e-30f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(MathfTest, RoundingFunctions) {
    struct Case {
        float value;
        int floor;
        int ceil;
        int round;
    };
    // Exact halves round to the even neighbour: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and -2.5
    // gives -2. The values just below and above 2.5 show that this applies to the exact tie alone.
    const Case cases[] = {
        {0.5f, 0, 1, 0},    {1.5f, 1, 2, 2},    {2.5f, 2, 3, 2},    {3.5f, 3, 4, 4},  {-0.5f, -1, 0, 0},
        {-1.5f, -2, -1, -2}, {-2.5f, -3, -2, -2}, {2.4999998f, 2, 3, 2}, {2.5000002f, 2, 3, 3}, {-2.6f, -3, -2, -3},
        {7.0f, 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.round));
    }
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so looking at the sign bit would give the wrong answer
    // here.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
}

TEST(MathfTest, Interpolation) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    // The range may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    // An empty range yields 0 instead of 0 / 0.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    // t * t * (3 - 2t) with t = 0.25 is 0.0625 * 2.5 = 0.15625.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    // The third argument is the interpolation parameter, not a position between the edges. It is
    // clamped from 2 to 1, which gives the end value.
    EXPECT_EQ(Mathf::SmoothStep(3.0f, 5.0f, 2.0f), 5.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 10.0f), 5.0f);
}

TEST(MathfTest, WrappingAndAngles) {
    struct Case {
        float actual;
        float expected;
        const char* what;
    };
    // DeltaAngle stays above -180 and includes 180, so a half turn is positive either way. The
    // angle helpers do not wrap their results: halfway from 350 to 10 is 350 + 10 = 360.
    // MoveTowardsAngle returns the target as it was passed once the step reaches it, hence 10 and
    // not 370.
    const Case cases[] = {
        {Mathf::Repeat(-1.0f, 3.0f), 2.0f, "Repeat(-1, 3)"},
        {Mathf::Repeat(7.5f, 2.5f), 0.0f, "Repeat(7.5, 2.5)"},
        {Mathf::PingPong(1.5f, 1.0f), 0.5f, "PingPong(1.5, 1)"},
        {Mathf::PingPong(3.0f, 1.0f), 1.0f, "PingPong(3, 1)"},
        {Mathf::PingPong(-0.5f, 1.0f), 0.5f, "PingPong(-0.5, 1)"},
        {Mathf::DeltaAngle(10.0f, 350.0f), -20.0f, "DeltaAngle(10, 350)"},
        {Mathf::DeltaAngle(350.0f, 10.0f), 20.0f, "DeltaAngle(350, 10)"},
        {Mathf::DeltaAngle(0.0f, 540.0f), 180.0f, "DeltaAngle(0, 540)"},
        {Mathf::DeltaAngle(0.0f, -180.0f), 180.0f, "DeltaAngle(0, -180)"},
        {Mathf::DeltaAngle(1080.0f, 0.0f), 0.0f, "DeltaAngle(1080, 0)"},
        {Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, "LerpAngle(350, 10, 0.5)"},
        {Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f, "LerpAngle(10, 350, 2)"},
        {Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, "MoveTowardsAngle(350, 10, 5)"},
        {Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f, "MoveTowardsAngle(350, 10, 30)"},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
    }
}

TEST(MathfTest, MinAndMaxOfLists) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, -1, 2}), 3);
    // The element type is spelled out because empty braces give the compiler nothing to deduce it
    // from.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int value;
        int next;
        int closest;
        bool isPower;
    };
    // A tie goes to the larger power: 6 is 2 away from both 4 and 8 and gives 8, while 5 is nearer
    // to 4. Zero and negatives are not powers. 1 << 30 is the largest power of two in a 32-bit
    // int, so it must come back unchanged.
    const Case cases[] = {
        {-4, 0, 0, false}, {0, 0, 0, false},   {1, 1, 1, true},          {2, 2, 2, true},
        {3, 4, 4, false},  {5, 8, 4, false},   {6, 8, 8, false},         {1000, 1024, 1024, false},
        {1 << 30, 1 << 30, 1 << 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
    }
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershooting) {
    for (const float smoothTime : {0.05f, 0.3f, 1.0f}) {
        for (const float deltaTime : {1.0f / 144.0f, 1.0f / 60.0f, 0.1f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << "smoothTime " << smoothTime << ", deltaTime " << deltaTime);
            float value = -4.0f;
            float velocity = 0.0f;
            float previous = value;
            // The simulated time grows with smoothTime so that slow settings also settle; 0.05
            // gets 1.6 seconds and 1.0 gets 13.
            for (float time = 0.0f; time < 12.0f * smoothTime + 1.0f; time += deltaTime) {
                value = Mathf::SmoothDamp(value, 6.0f, velocity, smoothTime, deltaTime);
                // The motion starts below the target, so staying at or under 6 and never stepping
                // back together rule out overshoot and oscillation.
                ASSERT_LE(value, 6.0f);
                ASSERT_GE(value, previous);
                previous = value;
            }
            EXPECT_NEAR(value, 6.0f, 1e-3f);
            EXPECT_NEAR(velocity, 0.0f, 1e-2f);
        }
    }
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
    const float deltaTime = 1.0f / 60.0f;
    float value = 0.0f;
    float velocity = 0.0f;
    int frames = 0;
    // The frame cap ends the loop if the value never arrives; the upper time bound below then
    // fails.
    while (value < 10.0f - 1e-4f && frames < 10000) {
        const float before = value;
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.1f, 2.0f, deltaTime);
        ASSERT_LE((value - before) / deltaTime, 2.0f + 1e-3f);
        ++frames;
    }
    // 10 units at 2 units per second, plus the final easing in.
    EXPECT_GE(frames * deltaTime, 5.0f);
    EXPECT_LT(frames * deltaTime, 6.0f);
}

}  // namespace
}  // namespace Engine
