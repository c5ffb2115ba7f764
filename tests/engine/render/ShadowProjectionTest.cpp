/*
 * Checks how a shadow map is fitted to the camera's view. Fit takes a lens, the light's rotation,
 * a shadow distance and the map size; the tests project world points through the returned matrix
 * to see where they land. Together they require full coverage, a size that ignores camera
 * rotation, and movement in whole texels, which keeps shadow edges from shimmering as the camera
 * moves.
 */
#include "engine/render/ShadowProjection.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

ShadowProjection::Lens LensAt(Vector3 position, Quaternion rotation) {
    ShadowProjection::Lens lens;
    lens.cameraToWorld = Matrix4x4::TRS(position, rotation, Vector3::one());
    lens.fieldOfView = 60;
    lens.aspect = 540.0f / 960.0f;
    lens.nearClip = 0.3f;
    lens.farClip = 1000;
    return lens;
}

// After the division by w, the map spans -1 to 1 on each axis.
Vector3 Clip(const Matrix4x4& m, Vector3 p) {
    const Vector4 c = m * Vector4(p.x, p.y, p.z, 1);
    return {c.x / c.w, c.y / c.w, c.z / c.w};
}

const Quaternion kLight = Quaternion::Euler(50, -30, 0);
constexpr int kSize = 2048;

TEST(ShadowProjectionTest, CoversTheViewOutToTheShadowDistance) {
    for (float distance : {45.0f, 75.0f}) {
        const ShadowProjection::Lens lens = LensAt({0, 12, -14}, Quaternion::Euler(35, 0, 0));
        const ShadowProjection p = ShadowProjection::Fit(lens, kLight, distance, kSize);
        // The far corners of the view at the shadow distance land inside the map.
        const float h = distance * std::tan(30.0f * 3.14159265f / 180.0f), w = h * lens.aspect;
        for (Vector3 corner : {Vector3(-w, -h, distance), Vector3(w, h, distance), Vector3(0, 0, 0.3f)}) {
            // The corners are in camera space and must be moved to world space before projection.
            const Vector3 c = Clip(p.viewProjection, lens.cameraToWorld.MultiplyPoint3x4(corner));
            EXPECT_LE(std::abs(c.x), 1.0f) << distance;
            EXPECT_LE(std::abs(c.y), 1.0f) << distance;
            EXPECT_LE(std::abs(c.z), 1.0f) << distance;
        }
        // The map is two radii wide and divided into kSize texels.
        EXPECT_NEAR(p.texelSize, 2 * p.radius / kSize, 1e-6f);
    }
    // A farther shadow distance spreads the map wider.
    const ShadowProjection::Lens lens = LensAt({0, 0, 0}, Quaternion::identity());
    EXPECT_LT(ShadowProjection::Fit(lens, kLight, 45, kSize).radius, ShadowProjection::Fit(lens, kLight, 75, kSize).radius);
}

TEST(ShadowProjectionTest, TurningTheCameraKeepsTheMapsSize) {
    const ShadowProjection a = ShadowProjection::Fit(LensAt({3, 10, 7}, Quaternion::Euler(35, 0, 0)), kLight, 45, kSize);
    const ShadowProjection b = ShadowProjection::Fit(LensAt({3, 10, 7}, Quaternion::Euler(20, 130, 0)), kLight, 45, kSize);
    // Exact equality is intended: a radius that varied with rotation, even slightly, would change
    // the texel size on each turn.
    EXPECT_EQ(a.radius, b.radius);
}

TEST(ShadowProjectionTest, MovingTheCameraMovesTheMapByWholeTexels) {
    // A fixed point of the world keeps its place within a texel as the camera slides.
    const Vector3 world(2.3f, 0, 11.7f);
    // Position is the only thing that differs from the later fits, so any shift comes from the
    // slide alone.
    const ShadowProjection first = ShadowProjection::Fit(LensAt({0, 12, -14}, Quaternion::Euler(35, 0, 0)), kLight, 45, kSize);
    const Vector3 start = Clip(first.viewProjection, world);
    for (float step : {0.013f, 0.31f, 1.77f, 5.0f}) {
        const ShadowProjection moved = ShadowProjection::Fit(LensAt({step, 12, -14 + step * 0.5f}, Quaternion::Euler(35, 0, 0)), kLight, 45, kSize);
        const Vector3 now = Clip(moved.viewProjection, world);
        // Clip space is 2 wide over 2048 texels, so multiplying by 1024 turns a shift into texels.
        // It must be close to a whole number.
        for (float shift : {(now.x - start.x) * kSize / 2, (now.y - start.y) * kSize / 2})
            EXPECT_NEAR(shift, std::round(shift), 0.02f) << "step " << step;
    }
}

}  // namespace
