/*
 * Supplies the two-float vector used for 2D positions, sizes and directions, which Rect builds on
 * and Vector3 and Vector4 convert to and from. Plain arithmetic is constexpr; operations that take
 * a square root are not. The struct comes first, then the free operators, then Normalize(), whose
 * body needs those operators to be declared already.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace Engine {

struct Vector2 {
    // Shorter vectors have no usable direction: Normalize() turns them into zero.
    static constexpr float kEpsilon = 0.00001f;
    // Below this product of squared lengths an angle is meaningless and reported as 0.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Returns a reference, so v[0] = 5 writes x. A bad index throws at run time and fails to
    // compile in a constant expression.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Vector2 index must be 0 or 1");
        }
    }
    // Reuses the switch above. The cast only serves to read, and returning by value gives the
    // caller no way to write to a const vector.
    constexpr float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    // Avoids the square root, so compare lengths with this against a squared limit where possible.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Works on a copy and leaves this vector unchanged, unlike Normalize().
    Vector2 normalized() const {
        Vector2 result = *this;
        result.Normalize();
        return result;
    }
    void Normalize();

    constexpr Vector2& operator+=(Vector2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    constexpr Vector2& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        return *this;
    }
    constexpr Vector2& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        return *this;
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Subtracts by component because the free operator- is not declared until after the struct.
    static float Distance(Vector2 a, Vector2 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    // A t outside [0, 1] extrapolates: from (0, 0) to (10, 20), t = 1.5 gives (15, 30). At t = 1
    // rounding may leave the result slightly off b.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    constexpr void Scale(Vector2 factors) { *this = Scale(*this, factors); }
    // Taken per component, so the result can differ from both inputs: (1, 5) and (3, 2) give (1,
    // 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
    // The normal must have unit length, since nothing here divides by its length. Reflecting (1,
    // -1) off (0, 1) gives a factor of 2 and the result (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }

    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Unsigned, in degrees, [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    // Positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(Vector2 from, Vector2 to);
    // See Mathf::SmoothDamp about the explicit deltaTime.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float deltaTime);
    // currentVelocity is both input and output: start it at zero, keep one per smoothed value and
    // pass the same variable on each call, or the motion loses its continuity. maxSpeed comes
    // before deltaTime, and leaving it out selects the unlimited overload.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float scalar) { return {v.x * scalar, v.y * scalar}; }
constexpr Vector2 operator*(float scalar, Vector2 v) { return {v.x * scalar, v.y * scalar}; }
// Zero is not checked for; under IEEE arithmetic the components become infinite or NaN.
constexpr Vector2 operator/(Vector2 v, float scalar) { return {v.x / scalar, v.y / scalar}; }
// Component-wise, as Unity's Vector2 (but not Vector3) offers.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }

// Approximate, like Unity: tolerates the rounding noise of ordinary arithmetic.
constexpr bool operator==(Vector2 a, Vector2 b) {
    // Compares the squared distance with the squared tolerance to avoid a root. Closeness does not
    // chain: a == b and b == c do not imply a == c. A NaN component makes vectors unequal, even to
    // themselves.
    return (a - b).sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

inline void Vector2::Normalize() {
    // (3, 4) has length 5 and becomes (0.6, 0.8). A NaN length fails the comparison below and also
    // ends up as zero.
    const float length = magnitude();
    *this = length > kEpsilon ? *this / length : zero();
}

std::ostream& operator<<(std::ostream& out, Vector2 v);

}  // namespace Engine
