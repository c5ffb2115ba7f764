/*
 * Checks matrix layout, composition, inversion, decomposition and the projection and look-at
 * builders. Most tests walk the shared kTransforms table, build a matrix from each entry with
 * Build, and compare it with a result worked out from the separate position, rotation and scale.
 * Single points are compared with Near and whole matrices with NearMatrix, whose tolerance is
 * absolute, so it is widened where larger numbers are multiplied.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/MathAssertions.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::SameRotation;

// The parts are kept separately so that expected results can be computed without going through a
// matrix.
struct Transform {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Every scale component is non-zero because InverseUndoesTrs needs invertible matrices.
// ProductAppliesTheRightOperandFirst picks entries 2 and 3 by index, so reordering the table
// changes what it tests.
const Transform kTransforms[] = {
    {Vector3::zero(), Quaternion::identity(), Vector3::one()},
    {{1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::one()},
    {{-5.0f, 0.5f, 12.0f}, Quaternion::Euler(30.0f, -45.0f, 10.0f), {2.0f, 0.5f, 3.0f}},
    {{0.0f, -7.0f, 0.25f}, Quaternion::Euler(-80.0f, 170.0f, -60.0f), {0.01f, 4.0f, 1.0f}},
    {{100.0f, 0.0f, -100.0f}, Quaternion::Euler(90.0f, 0.0f, 45.0f), {-1.0f, 2.0f, 2.0f}},
};

// The origin isolates the translation, since rotation and scale leave it in place.
const Vector3 kPoints[] = {Vector3::zero(), {1.0f, 0.0f, 0.0f}, {-2.0f, 3.5f, 0.25f}, {10.0f, -10.0f, 4.0f}};

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
    for (int index = 0; index < 16; ++index) {
        if (std::abs(actual[index] - expected[index]) > tolerance) {
            return ::testing::AssertionFailure() << "element " << index << " differs:\n" << actual << "\nexpected\n"
                                                 << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

Matrix4x4 Build(const Transform& t) { return Matrix4x4::TRS(t.position, t.rotation, t.scale); }

TEST(Matrix4x4Test, StorageIsColumnMajorWithTranslationInTheLastColumn) {
    const Matrix4x4 m = Matrix4x4::Translate({4.0f, 5.0f, 6.0f});
    EXPECT_EQ(m.GetColumn(3), Vector4(4.0f, 5.0f, 6.0f, 1.0f));
    EXPECT_EQ(m.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 4.0f));
    // Row 1, column 3 is stored at 1 + 3 * 4 = 13, so this and the next two checks read the same
    // element.
    EXPECT_EQ(m(1, 3), 5.0f);
    EXPECT_EQ(m[13], 5.0f);
    EXPECT_EQ(m.m13, 5.0f);
    // 4 and 16 are the first values past the end; the cast discards the result, as only the
    // exception matters.
    EXPECT_THROW(static_cast<void>(m(4, 0)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(m[16]), std::out_of_range);

    Matrix4x4 edited;
    edited.SetColumn(1, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(edited.m21, 3.0f);
    // This overwrites the 4 that SetColumn put at row 3, column 1, so m31 must now read 8.
    edited.SetRow(3, {9.0f, 8.0f, 7.0f, 6.0f});
    EXPECT_EQ(edited.m31, 8.0f);
}

TEST(Matrix4x4Test, TrsTransformsPointsAndVectors) {
    for (const Transform& t : kTransforms) {
        const Matrix4x4 m = Build(t);
        for (const Vector3 p : kPoints) {
            SCOPED_TRACE(testing::Message() << "TRS(" << t.position << ", " << t.rotation << ", " << t.scale
                                            << ") point " << p);
            // The point is scaled, then rotated, then moved. With non-uniform scale, swapping the
            // first two steps would give another result.
            const Vector3 expected = t.position + t.rotation * Vector3::Scale(t.scale, p);
            EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-4f));
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-4f));
            // A vector is a direction, so the translation is left out.
            EXPECT_TRUE(Near(m.MultiplyVector(p), t.rotation * Vector3::Scale(t.scale, p), 1e-4f));
            const Vector4 homogeneous = m * Vector4(p.x, p.y, p.z, 1.0f);
            EXPECT_TRUE(Near(static_cast<Vector3>(homogeneous), expected, 1e-4f));
        }
        // Factors apply from right to left, so the scale stands last to act first.
        EXPECT_TRUE(NearMatrix(m, Matrix4x4::Translate(t.position) * Matrix4x4::Rotate(t.rotation) *
                                      Matrix4x4::Scale(t.scale),
                               1e-5f));
    }
}

TEST(Matrix4x4Test, ProductAppliesTheRightOperandFirst) {
    const Matrix4x4 a = Build(kTransforms[2]);
    const Matrix4x4 b = Build(kTransforms[3]);
    for (const Vector3 p : kPoints) {
        EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-3f)) << p;
    }
}

TEST(Matrix4x4Test, InverseUndoesTrs) {
    for (const Transform& t : kTransforms) {
        SCOPED_TRACE(testing::Message() << "TRS(" << t.position << ", " << t.rotation << ", " << t.scale << ")");
        const Matrix4x4 m = Build(t);
        // Both orders are checked, since each exercises different rows and columns of the computed
        // inverse.
        EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-5f));
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-4f));
        // Rotation and translation contribute a factor of 1, which leaves the product of the
        // scales: the mirrored entry gives -1 * 2 * 2 = -4.
        EXPECT_NEAR(m.determinant(), t.scale.x * t.scale.y * t.scale.z, 1e-4f);
    }
}

TEST(Matrix4x4Test, InverseOfGeneralAndSingularMatrices) {
    // The bottom row of a perspective matrix is not 0, 0, 0, 1, so an inverse that assumed an
    // affine matrix would fail here. The same holds for the general matrix below, whose
    // determinant is -21.
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
    EXPECT_TRUE(NearMatrix(projection.inverse() * projection, Matrix4x4::identity(), 1e-5f));
    const Matrix4x4 general({2.0f, 0.0f, 1.0f, 3.0f}, {1.0f, 1.0f, 0.0f, -1.0f}, {0.0f, 4.0f, 1.0f, 2.0f},
                            {-2.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(NearMatrix(general * general.inverse(), Matrix4x4::identity(), 1e-5f));
    EXPECT_NEAR(general.determinant(), general.transpose().determinant(), 1e-5f);
    EXPECT_TRUE(NearMatrix(general.transpose().transpose(), general, 0.0f));

    // Flattening y loses information, so there is no inverse. The agreed result is the zero
    // matrix, compared with no tolerance.
    const Matrix4x4 flattened = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flattened.determinant(), 0.0f);
    EXPECT_TRUE(NearMatrix(flattened.inverse(), Matrix4x4::zero(), 0.0f));
}

TEST(Matrix4x4Test, RotationMatrixIsOrthogonal) {
    const Quaternion q = Quaternion::Euler(25.0f, -110.0f, 70.0f);
    // For a pure rotation the transpose is the inverse.
    EXPECT_TRUE(NearMatrix(Matrix4x4::Rotate(q).transpose(), Matrix4x4::Rotate(Quaternion::Inverse(q)), 1e-6f));
}

TEST(Matrix4x4Test, RotationAndLossyScaleRecoverTrs) {
    for (const Transform& t : kTransforms) {
        SCOPED_TRACE(testing::Message() << "TRS(" << t.position << ", " << t.rotation << ", " << t.scale << ")");
        const Matrix4x4 m = Build(t);
        EXPECT_TRUE(SameRotation(m.rotation(), t.rotation));
        // A matrix does not reveal which axis was mirrored: flipping x equals flipping y plus a
        // half turn around z. The sign is expected back on x, the axis negated in the last table
        // entry.
        EXPECT_TRUE(Near(m.lossyScale(), t.scale, 1e-5f));
        EXPECT_TRUE(Near(m.GetPosition(), t.position));
    }
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToTheClipCube) {
    const float nearPlane = 0.5f;
    const float farPlane = 200.0f;
    const float aspect = 2.0f;
    const Matrix4x4 projection = Matrix4x4::Perspective(90.0f, aspect, nearPlane, farPlane);
    // The camera looks down -Z; with a 90 degree vertical field of view the top edge is at y = depth.
    struct Case {
        Vector3 view;
        Vector3 clip;
    };
    // MultiplyPoint divides by w, so these are coordinates after the perspective divide. In the
    // last row the half height at depth 200 is 200 and the half width is 2 * 200 = 400, which puts
    // the point in the lower left far corner.
    const Case cases[] = {
        {{0.0f, 0.0f, -nearPlane}, {0.0f, 0.0f, -1.0f}},
        {{0.0f, 0.0f, -farPlane}, {0.0f, 0.0f, 1.0f}},
        {{0.0f, nearPlane, -nearPlane}, {0.0f, 1.0f, -1.0f}},
        {{-aspect * farPlane, -farPlane, -farPlane}, {-1.0f, -1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(projection.MultiplyPoint(c.view), c.clip, 1e-4f)) << c.view;
    }
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheClipCube) {
    const Matrix4x4 projection = Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.1f, 50.0f);
    EXPECT_TRUE(Near(projection.MultiplyPoint({-4.0f, 3.0f, -0.1f}), {-1.0f, 1.0f, -1.0f}));
    EXPECT_TRUE(Near(projection.MultiplyPoint({4.0f, -3.0f, -50.0f}), {1.0f, -1.0f, 1.0f}));
    // Orthographic depth is linear, so the midpoint (0.1 + 50) / 2 = 25.05 lands on 0.
    EXPECT_TRUE(Near(projection.MultiplyPoint({0.0f, 0.0f, -25.05f}), Vector3::zero()));
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingItsTarget) {
    const Vector3 from(1.0f, 2.0f, 3.0f);
    const Vector3 to(-3.0f, 0.0f, 7.0f);
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up());
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::zero()), from));
    // The object's +Z axis points at the target, unlike a camera, which looks along -Z. Here to -
    // from is (-4, -2, 4) with length 6, so the direction is (-2/3, -1/3, 2/3).
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), (to - from).normalized()));
    // A level right axis means that no roll was added.
    EXPECT_NEAR(m.MultiplyVector(Vector3::right()).y, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace Engine
