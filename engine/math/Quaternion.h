#pragma once

#include <iosfwd>
#include <stdexcept>

#include "engine/math/Vector3.h"

namespace Engine {

// A rotation in Unity's conventions: left-handed, angles in degrees, positive angles turn
// clockwise as seen from the tip of the axis (so yaw +90 turns forward into right), and Euler
// angles applied Z first, then X, then Y.
struct Quaternion {
    // Unity's equality threshold on the dot product of two unit quaternions.
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Defaults to the identity rather than Unity's all-zero struct, which is not a rotation.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    constexpr float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Quaternion index must be in [0, 3]");
        }
    }
    constexpr float operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

    // AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The angles Euler() would take to build this rotation, each in [0, 360), with the pitch taken
    // in [-90, 90] before wrapping. Looking straight up or down, roll is folded into yaw and z is 0.
    Vector3 eulerAngles() const;

    // A zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // angle in [0, 360]; a rotation of (nearly) nothing reports angle 0 around the x axis.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // Rotation whose forward is `forward` and whose up is as close to `up` as possible. A zero
    // forward gives the identity; a forward parallel to `up` gives the shortest turn from forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // Shortest rotation turning `from` onto `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // All interpolations take the shortest path (they flip b when it is on the far hemisphere).
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns at most maxDegreesDelta towards `to`; a negative delta turns away.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Assumes a unit quaternion, as Unity does.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // In degrees, [0, 180]; rotations closer than the equality threshold report 0.
    static float Angle(Quaternion a, Quaternion b);
    // A (near) zero quaternion normalises to the identity.
    static Quaternion Normalize(Quaternion q);
    void Normalize() { *this = Normalize(*this); }
    Quaternion normalized() const { return Normalize(*this); }
};

// Applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
    const float x2 = rotation.x * 2.0f;
    const float y2 = rotation.y * 2.0f;
    const float z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2;
    const float yy = rotation.y * y2;
    const float zz = rotation.z * z2;
    const float xy = rotation.x * y2;
    const float xz = rotation.x * z2;
    const float yz = rotation.y * z2;
    const float wx = rotation.w * x2;
    const float wy = rotation.w * y2;
    const float wz = rotation.w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

// Approximate, like Unity. q and -q are the same rotation but compare unequal, as in Unity.
constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon; }
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace Engine
