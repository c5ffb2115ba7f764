/*
 * Pins down the number helpers at the points where integer and floating forms part ways: rounding,
 * wrapping, division by zero and values that don't fit. Integer division truncates while floating
 * division floors, and integer interpolation cuts off the fraction. The calls are plain functions
 * without shared state, so each expectation stands alone. Explicit widths in the arguments decide
 * which overload is tested.
 */
#include "studio/util/MathUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Quillfern::Util {
namespace {

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(MathUtilTest, IsOddReadsTheLowestBitOfEveryWidth) {
    EXPECT_TRUE(MathUtil::IsOdd(int32_t{3}));
    // Reading the bit also works for negative numbers, where -3 % 2 is -1 and a comparison with 1
    // would fail.
    EXPECT_TRUE(MathUtil::IsOdd(int32_t{-3}));
    EXPECT_FALSE(MathUtil::IsOdd(kMin32));
    EXPECT_TRUE(MathUtil::IsOdd(std::numeric_limits<uint32_t>::max()));
    EXPECT_TRUE(MathUtil::IsOdd(int64_t{-1}));
    EXPECT_FALSE(MathUtil::IsOdd(uint64_t{1} << 63));
}

TEST(MathUtilTest, ClampPicksTheNearestBound) {
    EXPECT_EQ(MathUtil::Clamp(-5, 0, 10), 0);
    EXPECT_EQ(MathUtil::Clamp(15, 0, 10), 10);
    EXPECT_EQ(MathUtil::Clamp(int64_t{7}, int64_t{0}, int64_t{10}), 7);
    EXPECT_EQ(MathUtil::Clamp(1e18, 0.0, 2.5), 2.5);
    EXPECT_EQ(MathUtil::Clamp01(-0.5), 0.0);
    EXPECT_EQ(MathUtil::Clamp01(0.25), 0.25);
    EXPECT_EQ(MathUtil::Clamp01(3.0), 1.0);
}

TEST(MathUtilTest, LerpClampsTheFactorAndIntegerFormsTruncateTowardZero) {
    // The factor gives 5.5, which becomes 5, and the negative case -5.5 becomes -5, where flooring
    // would give -6.
    EXPECT_EQ(MathUtil::Lerp(0, 10, 0.55f), 5);
    EXPECT_EQ(MathUtil::Lerp(0, -10, 0.55f), -5);
    EXPECT_EQ(MathUtil::Lerp(0, 10, 2.0f), 10);
    EXPECT_EQ(MathUtil::Lerp(3, 10, -1.0f), 3);
    EXPECT_EQ(MathUtil::Lerp(int64_t{0}, int64_t{10}, 0.55), 5);
    EXPECT_DOUBLE_EQ(MathUtil::Lerp(0.0, 10.0, 0.55), 5.5);
    EXPECT_FLOAT_EQ(MathUtil::Lerp(0.0f, 10.0f, 0.55f), 5.5f);
}

TEST(MathUtilTest, LerpResultsAnIntegerCannotHoldBecomeItsSmallestValue) {
    // NaN has no integer counterpart, and converting it directly is undefined in C++, so a fixed
    // result is required.
    EXPECT_EQ(MathUtil::Lerp(0, 10, kNaN), kMin32);
    EXPECT_EQ(MathUtil::Lerp(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 0.0f),
              kMin32);  // 2^31 - 1 rounds up to 2^31 in float
    EXPECT_EQ(MathUtil::Lerp(int64_t{0}, int64_t{10}, std::numeric_limits<double>::quiet_NaN()), kMin64);
}

TEST(MathUtilTest, RepeatWrapsAndPingPongMirrors) {
    struct Case {
        double t, length, repeat, pingPong;
    };
    // For t = -1 and length 4, wrapping gives -1 + 4 = 3. Mirroring first wraps over the double
    // length, giving 7, and then folds back: 4 - |7 - 4| = 1. At t = length the two differ most:
    // wrapping returns to 0 while mirroring is at its peak.
    const Case cases[] = {
        {-1, 4, 3, 1}, {5, 4, 1, 3}, {4, 4, 0, 4}, {3, 2, 1, 1}, {2, 2, 0, 2}, {-3, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << ", length " << c.length);
        EXPECT_DOUBLE_EQ(MathUtil::Repeat(c.t, c.length), c.repeat);
        EXPECT_DOUBLE_EQ(MathUtil::PingPong(c.t, c.length), c.pingPong);
        // The integer forms choose by their last argument: false wraps and true mirrors. The table
        // holds whole numbers, so the casts lose nothing.
        EXPECT_EQ(MathUtil::Repeat(static_cast<int32_t>(c.t), static_cast<int32_t>(c.length), false),
                  static_cast<int32_t>(c.repeat));
        EXPECT_EQ(MathUtil::Repeat(static_cast<int64_t>(c.t), static_cast<int64_t>(c.length), true),
                  static_cast<int64_t>(c.pingPong));
    }
}

TEST(MathUtilTest, IntegerDivRemNeverTraps) {
    struct Case {
        int32_t a, b, quotient, remainder;
    };
    // The quotient is cut toward zero and the remainder takes the sign of the dividend: -7 = 2 *
    // -3 - 1. A zero divisor gives quotient 0 and leaves the whole dividend as remainder.
    const Case cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {7, 0, 0, 7}, {5, -1, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        // Starting at 99, which no row expects, shows whether the remainder was written at all.
        int32_t remainder32 = 99;
        EXPECT_EQ(MathUtil::DivRem(c.a, c.b, remainder32), c.quotient);
        EXPECT_EQ(remainder32, c.remainder);
        int64_t remainder64 = 99;
        EXPECT_EQ(MathUtil::DivRem(int64_t{c.a}, int64_t{c.b}, remainder64), c.quotient);
        EXPECT_EQ(remainder64, c.remainder);
    }
    // The most negative value over -1 wraps onto itself.
    int32_t remainder32 = 99;
    // The true quotient, 2^31, is one more than the type can hold, and the built-in division would
    // be undefined, so this pair needs its own path.
    EXPECT_EQ(MathUtil::DivRem(kMin32, -1, remainder32), kMin32);
    EXPECT_EQ(remainder32, 0);
    int64_t remainder64 = 99;
    EXPECT_EQ(MathUtil::DivRem(kMin64, int64_t{-1}, remainder64), kMin64);
    EXPECT_EQ(remainder64, 0);

    uint32_t remainderU32 = 99;
    EXPECT_EQ(MathUtil::DivRem(7u, 0u, remainderU32), 0u);
    EXPECT_EQ(remainderU32, 7u);
    uint64_t remainderU64 = 99;
    EXPECT_EQ(MathUtil::DivRem(uint64_t{17}, uint64_t{5}, remainderU64), 3u);
    EXPECT_EQ(remainderU64, 2u);
}

TEST(MathUtilTest, FloatingDivRemFloorsTheQuotient) {
    float remainderF = 0;
    // -3.5 is floored to -4, which leaves -7 + 8 = 1. The integer form would give -3 and -1.
    EXPECT_EQ(MathUtil::DivRem(-7.0f, 2.0f, remainderF), -4.0f);
    EXPECT_EQ(remainderF, 1.0f);
    double remainderD = 0;
    EXPECT_EQ(MathUtil::DivRem(7.5, 2.0, remainderD), 3.0);
    EXPECT_EQ(remainderD, 1.5);
}

TEST(MathUtilTest, QuadraticBezierAndSquaredDistance) {
    const Engine::Vector3 start(0, 0, 0), middle(2, 4, 0), end(4, 0, 8);
    EXPECT_EQ(MathUtil::Calc_Bezier(start, middle, end, 0), start);
    EXPECT_EQ(MathUtil::Calc_Bezier(start, middle, end, 1), end);
    // At one half the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 2 + 0.25 * 4 = 2, y is 0.5 * 4
    // = 2 and z is 0.25 * 8 = 2.
    EXPECT_EQ(MathUtil::Calc_Bezier(start, middle, end, 0.5f), Engine::Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(MathUtil::Calc_Bezier(0.0f, 4.0f, 0.0f, 0.5f), 2.0f);
    // The differences 3, 4 and 0 give 9 + 16 = 25; no root is taken.
    EXPECT_FLOAT_EQ(MathUtil::SqrDistance(Engine::Vector3(1, 2, 3), Engine::Vector3(4, 6, 3)), 25.0f);
}

TEST(MathUtilTest, PercentBetweenAAndBIsClampedAndAStepForAnEmptyRange) {
    struct Case {
        float a, b, factor, percent;
    };
    // When both ends are equal there is no width to divide by, so the result jumps from 0 to 1
    // once the factor reaches that point. A falling range works as well: (2.5 - 10) / (0 - 10) =
    // 0.75.
    const Case cases[] = {
        {2, 2, 1, 0},         {2, 2, 2, 1},    {2, 2, 3, 1},   {0, 10, 15, 1},
        {0, 10, -5, 0},       {10, 0, 2.5f, 0.75f}, {0, 10, 2.5f, 0.25f},
        {1, 1.0000001f, 0.5f, 0},  // within the approximate-equality tolerance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a << ", " << c.b << ", " << c.factor << ")");
        EXPECT_FLOAT_EQ(MathUtil::Calc_Percent_Between_A_and_B(c.a, c.b, c.factor), c.percent);
    }
    // 2.5 lies a quarter of the way from 0 to 10, so the result is 100 + 0.25 * 100 = 125. Beyond
    // the range it stops at 200.
    EXPECT_FLOAT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, 2.5f, 100, 200), 125);
    EXPECT_FLOAT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, 20, 100, 200), 200);
}

TEST(MathUtilTest, PowIntMultipliesPowTimesAndIsOneForNoPower) {
    EXPECT_EQ(MathUtil::PowInt(2, 10), 1024);
    EXPECT_EQ(MathUtil::PowInt(7, 0), 1);
    EXPECT_EQ(MathUtil::PowInt(7, -3), 1);
    EXPECT_EQ(MathUtil::PowInt(-3, 3), -27);
    EXPECT_EQ(MathUtil::PowInt(2, 31), kMin32);  // wraps like 32-bit arithmetic
    // 10^18 still fits into 64 signed bits, so nothing wraps here.
    EXPECT_EQ(MathUtil::PowInt(int64_t{10}, 18), int64_t{1'000'000'000'000'000'000});
    EXPECT_FLOAT_EQ(MathUtil::PowInt(0.5f, 3), 0.125f);
    EXPECT_DOUBLE_EQ(MathUtil::PowInt(1.5, 2), 2.25);
}

}  // namespace
}  // namespace Quillfern::Util
