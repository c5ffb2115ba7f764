/*
 * Supplies the three-float vector for positions, directions and scales, and fixes the axis
 * directions that Quaternion and Ray build on. Short operations are inline here, while movement,
 * clamping, angles and smoothing are implemented in Vector3.cpp. Normalization has a single
 * implementation, the static Normalize(), which the in-place and copying forms both call. It is
 * defined at the end because it needs the free division operator.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Left-handed, Y up, Z forward, X right.
struct Vector3 {
    // Shorter vectors have no usable direction: Normalize() turns them into zero.
    static constexpr float kEpsilon = 0.00001f;
    // Below this product of squared lengths an angle is meaningless and reported as 0.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Two arguments are enough and leave z at 0, which places the vector in the XY plane.
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // Explicit, so a 2D value never turns into a 3D one unnoticed. z keeps its default of 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}
    // Drops z.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    // Forward is +Z, the axis that Quaternion::LookRotation turns onto its target and the default
    // direction of a Ray.
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // The reference gives write access to the component. Indices outside 0 to 2 throw instead of
    // reading past the struct.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Vector3 index must be 0, 1 or 2");
        }
    }
    // Shares the bounds check with the version above, but hands back a copy so that a const vector
    // stays unmodified.
    constexpr float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const { return Normalize(*this); }
    // Changes this vector, whereas normalized() returns a new one. Calling Normalize(v) with an
    // argument picks the static version, which leaves v as it was.
    void Normalize() { *this = Normalize(*this); }
    static Vector3 Normalize(Vector3 v);

    constexpr Vector3& operator+=(Vector3 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    constexpr Vector3& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        z *= scalar;
        return *this;
    }
    constexpr Vector3& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        z /= scalar;
        return *this;
    }

    // Positive when the vectors point into the same half-space, zero when perpendicular. It equals
    // the cosine of the angle only if both have unit length.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Left-handed: Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // The result is perpendicular to both inputs, and swapping them flips its sign. Parallel
        // inputs give zero, so check for that before using it as a direction.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Spelled out per component, as the free operator- is declared further down.
    static float Distance(Vector3 a, Vector3 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Clamping t keeps the result between a and b. The path is a straight line, so blending two
    // unit directions gives a shorter vector in between: halfway from right to up is (0.5, 0.5,
    // 0), of length about 0.71.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    constexpr void Scale(Vector3 factors) { *this = Scale(*this, factors); }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        // Twice the part of direction along the normal is removed, which reverses that part and
        // keeps the rest. This holds only for a unit normal; the length of direction is then
        // preserved.
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y, factor * normal.z + direction.z};
    }
    // A zero normal projects everything to zero.
    static constexpr Vector3 Project(Vector3 vector, Vector3 onNormal) {
        const float sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < Mathf::Epsilon) {
            return zero();
        }
        // Dividing by the squared length means onNormal need not be normalized. Projecting (3, 4,
        // 0) onto (2, 0, 0) gives 6 / 4 = 1.5 and so (3, 0, 0).
        const float factor = Dot(vector, onNormal) / sqrLength;
        return {onNormal.x * factor, onNormal.y * factor, onNormal.z * factor};
    }
    // A zero normal leaves the vector unchanged.
    static constexpr Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
        const float sqrLength = Dot(planeNormal, planeNormal);
        if (sqrLength < Mathf::Epsilon) {
            return vector;
        }
        // Removes exactly what Project() would return, so the two results add up to the original
        // vector, apart from rounding. With (3, 4, 0) and normal (0, 2, 0) the factor is 8 / 4 =
        // 2, leaving (3, 0, 0).
        const float factor = Dot(vector, planeNormal) / sqrLength;
        return {vector.x - planeNormal.x * factor, vector.y - planeNormal.y * factor,
                vector.z - planeNormal.z * factor};
    }

    // Lands exactly on target once it is within reach, so callers can test for arrival.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    // Unsigned, in degrees, [0, 180].
    static float Angle(Vector3 from, Vector3 to);
    // Signed so that AngleAxis(angle, axis) turns `from` towards `to`: SignedAngle(forward, right, up) == 90.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // See Mathf::SmoothDamp about the explicit deltaTime.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float deltaTime);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float scalar) { return {v.x * scalar, v.y * scalar, v.z * scalar}; }
constexpr Vector3 operator*(float scalar, Vector3 v) { return {v.x * scalar, v.y * scalar, v.z * scalar}; }
constexpr Vector3 operator/(Vector3 v, float scalar) { return {v.x / scalar, v.y / scalar, v.z / scalar}; }

// Approximate, like Unity: tolerates the rounding noise of ordinary arithmetic.
constexpr bool operator==(Vector3 a, Vector3 b) {
    // The tolerance is absolute, not relative to size: far from the origin, adjacent float values
    // lie further apart than this, and the test becomes an exact one.
    return (a - b).sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

inline Vector3 Vector3::Normalize(Vector3 v) {
    // Lengths at or below kEpsilon give zero instead of a direction dominated by noise, so a
    // caller that needs a unit vector must handle zero.
    const float length = v.magnitude();
    return length > kEpsilon ? v / length : zero();
}

std::ostream& operator<<(std::ostream& out, Vector3 v);

}  // namespace Engine
