/*
 * Builds projection and look-at matrices, inverts matrices and splits transforms back into
 * rotation and scale. The determinant and the inverse share one set of 2x2 minors, computed once
 * per call in double and narrowed to float only in the result. rotation() and lossyScale() read
 * the first three columns and belong together: rotation() ignores the x column, so lossyScale()
 * puts any mirroring on x.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <ostream>

namespace Engine {

namespace {

// The 2x2 minors of the top and bottom row pairs. Both the determinant and the adjugate are built
// from them (Laplace expansion), in double so that near-singular matrices keep their precision.
struct Minors {
    double top[6];
    double bottom[6];
};

Minors ComputeMinors(const Matrix4x4& m) {
    const auto a = [&m](int row, int column) { return static_cast<double>(m(row, column)); };
    const auto pairMinor = [&a](int rowA, int rowB, int columnA, int columnB) {
        return a(rowA, columnA) * a(rowB, columnB) - a(rowB, columnA) * a(rowA, columnB);
    };
    // Column pairs in the order (0,1) (0,2) (0,3) (1,2) (1,3) (2,3).
    constexpr int pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    Minors minors{};
    for (int i = 0; i < 6; ++i) {
        minors.top[i] = pairMinor(0, 1, pairs[i][0], pairs[i][1]);
        minors.bottom[i] = pairMinor(2, 3, pairs[i][0], pairs[i][1]);
    }
    return minors;
}

// Each top minor pairs with the bottom minor over the complementary columns.
double Determinant(const Minors& minors) {
    const double* s = minors.top;
    const double* c = minors.bottom;
    // The signs follow the parity of the combined column order: (0,2) with (1,3) is one swap away
    // from sorted, so s[1] * c[4] is subtracted.
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
}

}  // namespace

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / std::tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    // Starts from zero rather than the identity because m33 must be 0 for w to depend on depth
    // alone.
    Matrix4x4 result = zero();
    result.m00 = cotangent / aspect;
    result.m11 = cotangent;
    // With zNear 1 and zFar 3, m22 is -2 and m23 is -3. A point at z = -1 gets depth -1 and w 1,
    // one at z = -3 gets depth 3 and w 3, so after the divide they land on -1 and 1. Equal planes
    // would divide by zero.
    result.m22 = (zFar + zNear) / depth;
    result.m23 = 2.0f * zNear * zFar / depth;
    // Makes w equal to -z, the distance in front of the camera, which gives the perspective
    // divide.
    result.m32 = -1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // The identity's last row stays, so w remains 1 and depth is linear.
    Matrix4x4 result;
    result.m00 = 2.0f / (right - left);
    result.m03 = -(right + left) / (right - left);
    result.m11 = 2.0f / (top - bottom);
    result.m13 = -(top + bottom) / (top - bottom);
    result.m22 = -2.0f / (zFar - zNear);
    result.m23 = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // When both points coincide, LookRotation falls back to the identity, leaving a plain
    // translation to `from`.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::inverse() const {
    const Minors minors = ComputeMinors(*this);
    const double det = Determinant(minors);
    // Only an exact zero counts as singular; a tiny determinant is still inverted and can give
    // very large entries. The second test catches NaN and infinity from bad input.
    if (det == 0.0 || !std::isfinite(det)) {
        return zero();
    }
    const double* s = minors.top;
    const double* c = minors.bottom;
    const auto a = [this](int row, int column) { return static_cast<double>((*this)(row, column)); };
    // The transposed cofactors. The first two columns expand over the bottom minors and the last
    // two over the top ones, so the index order in ComputeMinors must not change.
    const double adjugate[4][4] = {
        {a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3], -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3],
         a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3], -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]},
        {-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1], a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1],
         -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1], a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]},
        {a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0], -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0],
         a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0], -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]},
        {-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0], a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0],
         -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0], a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]},
    };
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(row, column) = static_cast<float>(adjugate[row][column] / det);
        }
    }
    return result;
}

float Matrix4x4::determinant() const { return static_cast<float>(Determinant(ComputeMinors(*this))); }

Quaternion Matrix4x4::rotation() const {
    // LookRotation normalizes the axes, which removes the scale, and derives the x axis itself. A
    // zero z column yields the identity.
    return Quaternion::LookRotation(static_cast<Vector3>(GetColumn(2)), static_cast<Vector3>(GetColumn(1)));
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 x = static_cast<Vector3>(GetColumn(0));
    const Vector3 y = static_cast<Vector3>(GetColumn(1));
    const Vector3 z = static_cast<Vector3>(GetColumn(2));
    // The triple product is negative when the axes are mirrored, but it cannot tell which axis was
    // flipped: a scale of (1, -2, 3) is reported as (-1, 2, 3), and two negative factors cancel
    // out.
    const float handedness = Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f ? -1.0f : 1.0f;
    return {handedness * x.magnitude(), y.magnitude(), z.magnitude()};
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        // The leading space lines later rows up under the bracket; no newline follows the last
        // row.
        out << (row == 0 ? "[" : " ") << m(row, 0) << '\t' << m(row, 1) << '\t' << m(row, 2) << '\t' << m(row, 3)
            << (row == 3 ? "]" : "\n");
    }
    return out;
}

}  // namespace Engine
