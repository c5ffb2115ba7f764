#include "engine/render/Frustum.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

using namespace Engine;

namespace {

// A camera at the origin looking down +Z, 90 degrees wide and high, seeing from 1 to 100.
Frustum ViewAlongZ() {
    return Frustum(Matrix4x4::Perspective(90, 1, 1, 100) * Matrix4x4::Scale({1, 1, -1}));
}

TEST(FrustumTest, KeepsBoxesInOrAcrossTheViewAndDropsThoseOutside) {
    const Frustum frustum = ViewAlongZ();
    const struct {
        Vector3 center, size;
        bool kept;
    } cases[] = {
        {{0, 0, 10}, {1, 1, 1}, true},
        {{0, 0, -10}, {1, 1, 1}, false},   // behind
        {{0, 0, 0}, {0.5f, 0.5f, 0.5f}, false},  // before the near plane
        {{0, 0, 0}, {4, 4, 4}, true},      // across the near plane
        {{0, 0, 150}, {1, 1, 1}, false},   // beyond the far plane
        {{12, 0, 10}, {1, 1, 1}, false},   // right of the view
        {{10.4f, 0, 10}, {1, 1, 1}, true},  // straddling the right plane
        {{0, -12, 10}, {1, 1, 1}, false},  // below
    };
    for (const auto& c : cases) EXPECT_EQ(frustum.Intersects(Bounds(c.center, c.size)), c.kept) << c.center;
}

TEST(FrustumTest, TransformedBoundsHoldTheMovedTurnedAndScaledBox) {
    const Bounds local(Vector3(0, 0.5f, 0), Vector3(1, 1, 1));
    const Matrix4x4 model = Matrix4x4::TRS({10, 0, 5}, Quaternion::Euler(0, 45, 0), {2, 3, 2});
    const Bounds world = Frustum::Transformed(local, model);
    EXPECT_LT((world.center - Vector3(10, 1.5f, 5)).magnitude(), 1e-4f);
    // A square of side 2 turned by 45 degrees spans 2 * sqrt(2) in X and Z.
    EXPECT_NEAR(world.size().x, 2.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(world.size().y, 3.0f, 1e-4f);
    EXPECT_NEAR(world.size().z, 2.0f * std::sqrt(2.0f), 1e-4f);
    // Every corner of the turned box lies inside.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 1.0f : 0.0f, (i & 4) ? 0.5f : -0.5f);
        Bounds grown = world;
        grown.Expand(1e-3f);
        EXPECT_TRUE(grown.Contains(model.MultiplyPoint3x4(corner))) << corner;
    }
}

}  // namespace
