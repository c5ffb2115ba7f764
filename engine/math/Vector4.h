/*
 * Supplies a four-float vector with the same arithmetic, tolerance and normalization rules as
 * Vector3, treating w as an ordinary fourth component. Conversions to and from the smaller vectors
 * are explicit because they drop or zero-fill components. The static Normalize() does the work for
 * both member forms and is defined after the operators it uses; only movement and printing live in
 * Vector4.cpp.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Nothing here gives w a special meaning: lengths, dot products and interpolation all include it.
// Convert to Vector3 first when only the spatial part should count.
struct Vector4 {
    // Shorter vectors have no usable direction: Normalize() turns them into zero.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // Leaving out w gives 0. Pass 1 explicitly for a point that a 4x4 matrix should translate.
    constexpr Vector4(float x, float y, float z, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    // The missing components are zero, so a Vector3 becomes a direction, not a point.
    constexpr explicit Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    // z and w keep their member defaults of 0.
    constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}
    // Discards w without dividing by it, so a homogeneous result must have its perspective divide
    // done beforehand: (2, 4, 6, 2) converts to (2, 4, 6), not (1, 2, 3).
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Indices follow declaration order, with w last at 3. Others throw, or stop compilation when
    // evaluated as a constant.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Vector4 index must be in [0, 3]");
        }
    }
    // The cast lets the const version use the same switch. It returns a value, so no writable
    // reference escapes.
    constexpr float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Not constexpr, because of std::sqrt; sqrMagnitude() remains usable in constant expressions.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Returns the unit vector and leaves the argument alone. The scale comes from all four
    // components, so this is not a way to bring w to 1.
    static Vector4 Normalize(Vector4 v);

    constexpr Vector4& operator+=(Vector4 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        w += other.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        w -= other.w;
        return *this;
    }
    constexpr Vector4& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        z *= scalar;
        w *= scalar;
        return *this;
    }
    constexpr Vector4& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        z /= scalar;
        w /= scalar;
        return *this;
    }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Builds the difference by hand, since operator- for Vector4 is declared only after the
    // struct.
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    // Each component moves independently and t is not limited: a negative t goes back beyond a.
    // Use Lerp() when t may stray outside [0, 1].
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Multiplies in place; the two-argument static version returns a new vector.
    constexpr void Scale(Vector4 factors) { *this = Scale(*this, factors); }
    // Picks each component separately, so with Max() it yields the two corners of the box spanned
    // by a and b.
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // A zero normal projects everything to zero.
    static constexpr Vector4 Project(Vector4 vector, Vector4 onNormal) {
        const float sqrLength = Dot(onNormal, onNormal);
        // Must precede the division, which a zero onNormal would turn into 0 / 0.
        if (sqrLength < Mathf::Epsilon) {
            return zero();
        }
        // The squared length cancels the scale of onNormal: projecting (1, 2, 3, 4) onto (0, 0, 0,
        // 2) gives 8 / 4 = 2 and so (0, 0, 0, 4).
        const float factor = Dot(vector, onNormal) / sqrLength;
        return {onNormal.x * factor, onNormal.y * factor, onNormal.z * factor, onNormal.w * factor};
    }

    // A negative delta moves away from target; a positive one never overshoots it.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float scalar) {
    return {v.x * scalar, v.y * scalar, v.z * scalar, v.w * scalar};
}
// Delegates to the overload above, which therefore has to be declared first.
constexpr Vector4 operator*(float scalar, Vector4 v) { return v * scalar; }
constexpr Vector4 operator/(Vector4 v, float scalar) {
    return {v.x / scalar, v.y / scalar, v.z / scalar, v.w / scalar};
}

// Approximate, like Unity: tolerates the rounding noise of ordinary arithmetic.
constexpr bool operator==(Vector4 a, Vector4 b) {
    // The tolerance applies to the four-dimensional distance, so small differences in several
    // components add up.
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
// Defined as the negation, so the two operators cannot disagree; a vector holding NaN differs from
// itself.
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

inline Vector4 Vector4::Normalize(Vector4 v) {
    // (2, 2, 2, 2) has length 4 and becomes (0.5, 0.5, 0.5, 0.5).
    const float length = v.magnitude();
    return length > kEpsilon ? v / length : zero();
}

std::ostream& operator<<(std::ostream& out, Vector4 v);

}  // namespace Engine
