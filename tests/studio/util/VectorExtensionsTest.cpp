/*
 * Checks vector helpers against values worked out by hand. The curve tests fix both ends and a
 * point between them, and the rest give each axis different input, so a mixed-up component shows.
 */
#include "studio/util/VectorExtensions.h"

#include <gtest/gtest.h>

namespace Quillfern::Util {
namespace {

using Engine::Vector3;

TEST(VectorExtensionsTest, BezierCurvesRunFromStartToEndThroughTheirWeights) {
    const Vector3 start(0, 0, 0), middle(2, 4, 0), end(4, 0, 8);
    EXPECT_EQ(VectorExtensions::CalcBezier(start, middle, end, 0), start);
    // The weights at 0.5 are 1/4, 1/2 and 1/4, so x is 0 + 1 + 1 = 2.
    EXPECT_EQ(VectorExtensions::CalcBezier(start, middle, end, 0.5f), Vector3(2, 2, 2));
    EXPECT_EQ(VectorExtensions::CalcBezier(start, middle, end, 1), end);
    // At 2 the weights are 1, -4 and 4, so y is -4 * 4 = -16.
    EXPECT_EQ(VectorExtensions::CalcBezier(start, middle, end, 2), Vector3(8, -16, 32));  // not clamped

    const Vector3 middle2(8, 8, 0);
    EXPECT_EQ(VectorExtensions::CalcBezier(start, middle, middle2, end, 0), start);
    EXPECT_EQ(VectorExtensions::CalcBezier(start, middle, middle2, end, 1), end);
    // (start + 3 middle1 + 3 middle2 + end) / 8
    EXPECT_EQ(VectorExtensions::CalcBezier(start, middle, middle2, end, 0.5f), Vector3(4.25f, 4.5f, 1));
}

TEST(VectorExtensionsTest, ArithmeticWorksComponentByComponent) {
    const Vector3 a(7, -7, 6), b(2, 2, 4);
    EXPECT_EQ(VectorExtensions::Multiply(a, b), Vector3(14, -14, 24));
    EXPECT_EQ(VectorExtensions::Divide(a, b), Vector3(3.5f, -3.5f, 1.5f));
    // The remainder keeps the sign of the dividend: -7 by 2 leaves -1.
    EXPECT_EQ(VectorExtensions::Remainder(a, b), Vector3(1, -1, 2));
    Vector3 remainder;
    // DivRem rounds the quotient down instead: -7 by 2 gives -4, and -7 - (-8) leaves 1.
    EXPECT_EQ(VectorExtensions::DivRem(a, b, remainder), Vector3(3, -4, 1));
    EXPECT_EQ(remainder, Vector3(1, 1, 2));
    EXPECT_FLOAT_EQ(VectorExtensions::SqrDistance(a, b), 25 + 81 + 4);
}

TEST(VectorExtensionsTest, ClampAndLerpWorkComponentByComponent) {
    EXPECT_EQ(VectorExtensions::Clamp(Vector3(-1, 5, 20), Vector3(0, 0, 0), Vector3(10, 2, 30)), Vector3(0, 2, 20));
    EXPECT_EQ(VectorExtensions::Clamp01(Vector3(-1, 0.5f, 3)), Vector3(0, 0.5f, 1));
    // Each weight is held to 0..1 first, so -1 gives 0 and 2 gives 10.
    EXPECT_EQ(VectorExtensions::Lerp(Vector3(0, 0, 0), Vector3(10, 10, 10), Vector3(0.5f, -1, 2)), Vector3(5, 0, 10));
}

}  // namespace
}  // namespace Quillfern::Util
