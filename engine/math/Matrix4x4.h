#pragma once

#include <iosfwd>
#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

// A 4x4 matrix acting on column vectors (M * v), stored column-major with Unity's field names:
// mRC is row R, column C. Translation lives in the last column.
struct Matrix4x4 {
    float m00 = 1.0f;
    float m10 = 0.0f;
    float m20 = 0.0f;
    float m30 = 0.0f;
    float m01 = 0.0f;
    float m11 = 1.0f;
    float m21 = 0.0f;
    float m31 = 0.0f;
    float m02 = 0.0f;
    float m12 = 0.0f;
    float m22 = 1.0f;
    float m32 = 0.0f;
    float m03 = 0.0f;
    float m13 = 0.0f;
    float m23 = 0.0f;
    float m33 = 1.0f;

    // Defaults to the identity rather than Unity's all-zero struct.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3) {
        SetColumn(0, column0);
        SetColumn(1, column1);
        SetColumn(2, column2);
        SetColumn(3, column3);
    }

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() { return {Vector4::zero(), Vector4::zero(), Vector4::zero(), Vector4::zero()}; }

    constexpr float& operator()(int row, int column) { return this->*Element(Index(row, column)); }
    constexpr float operator()(int row, int column) const { return this->*Element(Index(row, column)); }
    // Column-major, like Unity's indexer: index = row + column * 4.
    constexpr float& operator[](int index) { return this->*Element(index); }
    constexpr float operator[](int index) const { return this->*Element(index); }

    constexpr Vector4 GetColumn(int column) const {
        return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
    }
    constexpr Vector4 GetRow(int row) const {
        return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
    }
    constexpr void SetColumn(int column, Vector4 value) {
        for (int row = 0; row < 4; ++row) {
            (*this)(row, column) = value[row];
        }
    }
    constexpr void SetRow(int row, Vector4 value) {
        for (int column = 0; column < 4; ++column) {
            (*this)(row, column) = value[column];
        }
    }
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

    static constexpr Matrix4x4 Translate(Vector3 offset) {
        Matrix4x4 result;
        result.m03 = offset.x;
        result.m13 = offset.y;
        result.m23 = offset.z;
        return result;
    }
    static constexpr Matrix4x4 Rotate(Quaternion q) {
        const float x2 = q.x * 2.0f;
        const float y2 = q.y * 2.0f;
        const float z2 = q.z * 2.0f;
        const float xx = q.x * x2;
        const float yy = q.y * y2;
        const float zz = q.z * z2;
        const float xy = q.x * y2;
        const float xz = q.x * z2;
        const float yz = q.y * z2;
        const float wx = q.w * x2;
        const float wy = q.w * y2;
        const float wz = q.w * z2;
        return {{1.0f - (yy + zz), xy + wz, xz - wy, 0.0f},
                {xy - wz, 1.0f - (xx + zz), yz + wx, 0.0f},
                {xz + wy, yz - wx, 1.0f - (xx + yy), 0.0f},
                {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    static constexpr Matrix4x4 Scale(Vector3 factors) {
        Matrix4x4 result;
        result.m00 = factors.x;
        result.m11 = factors.y;
        result.m22 = factors.z;
        return result;
    }
    // Scales, then rotates, then translates.
    static constexpr Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        Matrix4x4 result = Rotate(rotation);
        for (int row = 0; row < 3; ++row) {
            result(row, 0) *= scale.x;
            result(row, 1) *= scale.y;
            result(row, 2) *= scale.z;
        }
        result.m03 = position.x;
        result.m13 = position.y;
        result.m23 = position.z;
        return result;
    }

    // Projections as Unity's Camera.projectionMatrix: the view space they expect looks down -Z
    // (right-handed), and they map the view volume to OpenGL's [-1, 1] clip cube.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world transform placed at `from` and facing `to` (not a view matrix).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    // A singular matrix has no inverse and yields zero().
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }
    float determinant() const;
    // The rotation and scale a TRS matrix was built from; a mirroring matrix reports a negative x scale.
    Quaternion rotation() const;
    Vector3 lossyScale() const;

    // Full projective transform, divided by the resulting w.
    constexpr Vector3 MultiplyPoint(Vector3 point) const {
        const Vector3 affine = MultiplyPoint3x4(point);
        const float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
        return affine / w;
    }
    // Ignores the projective row: the fast path for TRS matrices.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + GetPosition(); }
    // Ignores translation.
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return {m00 * vector.x + m01 * vector.y + m02 * vector.z, m10 * vector.x + m11 * vector.y + m12 * vector.z,
                m20 * vector.x + m21 * vector.y + m22 * vector.z};
    }

private:
    static constexpr int Index(int row, int column) {
        if (row < 0 || row > 3 || column < 0 || column > 3) {
            throw std::out_of_range("Matrix4x4 row and column must be in [0, 3]");
        }
        return row + column * 4;
    }
    // Named fields cannot be indexed through pointer arithmetic, but member pointers can.
    static constexpr float Matrix4x4::*Element(int index) {
        constexpr float Matrix4x4::*elements[16] = {
            &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
            &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
            &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
        if (index < 0 || index > 15) {
            throw std::out_of_range("Matrix4x4 index must be in [0, 15]");
        }
        return elements[index];
    }
};

// Applies b first, then a.
constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result = Matrix4x4::zero();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(row, column) = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) + a(row, 2) * b(2, column) +
                                  a(row, 3) * b(3, column);
        }
    }
    return result;
}

constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Approximate column by column, like Unity.
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (a.GetColumn(column) != b.GetColumn(column)) {
            return false;
        }
    }
    return true;
}
constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace Engine
