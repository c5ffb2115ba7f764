/*
 * Checks conversions between vector sizes and the four-component forms of length, projection and
 * stepping. Components that the shorter vector lacks become zero, w included, and extra ones are
 * dropped.
 */
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector4Test, ConversionsTreatVector3AsADirection) {
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f)), Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_EQ(Vector4(Vector2(1.0f, 2.0f)), Vector4(1.0f, 2.0f, 0.0f, 0.0f));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(Vector4Test, LengthsAndProjection) {
    EXPECT_EQ(Vector4(1.0f, 1.0f, 1.0f, 1.0f).magnitude(), 2.0f);
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 4.0f).normalized(), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Vector4(1e-6f, 0.0f, 0.0f, 0.0f).normalized(), Vector4::zero());
    // The dot product is 8 and the squared length of the normal 4, so the normal is scaled by 2
    // and w becomes 4.
    EXPECT_EQ(Vector4::Project({1.0f, 2.0f, 3.0f, 4.0f}, {0.0f, 0.0f, 0.0f, 2.0f}), Vector4(0.0f, 0.0f, 0.0f, 4.0f));
    EXPECT_EQ(Vector4::Project({1.0f, 2.0f, 3.0f, 4.0f}, Vector4::zero()), Vector4::zero());
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), {0.0f, 0.0f, 0.0f, 9.0f}, 2.0f), Vector4(0.0f, 0.0f, 0.0f, 2.0f));
}

}  // namespace
}  // namespace Engine
