#include "engine/math/Quaternion.h"

#include <cmath>
#include <numbers>
#include <ostream>

namespace Engine {

namespace {

// Within about a thousandth of a degree of straight up or down, yaw and roll are no longer
// separable from the stored floats, so eulerAngles folds roll into yaw. The rotation this drops is
// far below what a float quaternion resolves anyway.
constexpr double kGimbalTolerance = 1e-5;

float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * (180.0 / std::numbers::pi), 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    const float wrapped = static_cast<float>(degrees);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The columns are the rotated right, up and forward axes; they must be orthonormal.
Quaternion FromOrthonormalBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float trace = right.x + up.y + forward.z;
    Quaternion q;
    // Divide by the largest component to stay accurate whatever the angle.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, 0.25f * s};
    } else if (right.x > up.y && right.x > forward.z) {
        const float s = std::sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        q = {0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    } else if (up.y > forward.z) {
        const float s = std::sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        q = {(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
    } else {
        const float s = std::sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
        q = {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float halfX = x * Mathf::Deg2Rad * 0.5f;
    const float halfY = y * Mathf::Deg2Rad * 0.5f;
    const float halfZ = z * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(halfX);
    const float cx = std::cos(halfX);
    const float sy = std::sin(halfY);
    const float cy = std::cos(halfY);
    const float sz = std::sin(halfZ);
    const float cz = std::cos(halfZ);
    // The product Y * X * Z of the three axis rotations, expanded.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    // With c, s the cosine and sine of half the pitch, and P, M half the sum and half the
    // difference of yaw and roll, the Y * X * Z product factors into
    //   w + x = cos M (c + s)    y - z = sin M (c + s)
    //   w - x = cos P (c - s)    y + z = sin P (c - s)
    // which recovers all three angles without the precision loss of asin near the poles.
    const double sumW = static_cast<double>(w) + x;
    const double sumY = static_cast<double>(y) - z;
    const double diffW = static_cast<double>(w) - x;
    const double diffY = static_cast<double>(y) + z;
    const double cPlusS = std::hypot(sumW, sumY);
    const double cMinusS = std::hypot(diffW, diffY);
    const double scale = std::hypot(cPlusS, cMinusS);
    const double halfDifference = std::atan2(sumY, sumW);
    const double halfSum = std::atan2(diffY, diffW);

    if (cMinusS <= kGimbalTolerance * scale) {
        return {90.0f, WrapDegrees(2.0 * halfDifference), 0.0f};
    }
    if (cPlusS <= kGimbalTolerance * scale) {
        return {270.0f, WrapDegrees(2.0 * halfSum), 0.0f};
    }
    // sin(pitch) = 2cs = ((c + s)^2 - (c - s)^2) / 2 and cos(pitch) = (c + s)(c - s).
    const double pitch = std::atan2((cPlusS * cPlusS - cMinusS * cMinusS) * 0.5, cPlusS * cMinusS);
    return {WrapDegrees(pitch), WrapDegrees(halfSum + halfDifference), WrapDegrees(halfSum - halfDifference)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float length = axis.magnitude();
    if (length < Vector3::kEpsilon) {
        return identity();
    }
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const float sinHalf = std::sqrt(x * x + y * y + z * z);
    if (sinHalf < Vector3::kEpsilon * 0.01f) {
        angle = 0.0f;
        axis = Vector3::right();
        return;
    }
    angle = 2.0f * std::atan2(sinHalf, w) * Mathf::Rad2Deg;
    axis = Vector3(x, y, z) / sinHalf;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const float forwardLength = forward.magnitude();
    if (forwardLength < Vector3::kEpsilon) {
        return identity();
    }
    const Vector3 newForward = forward / forwardLength;
    const Vector3 right = Vector3::Cross(up, newForward);
    const float rightLength = right.magnitude();
    if (rightLength < Vector3::kEpsilon) {
        return FromToRotation(Vector3::forward(), newForward);
    }
    const Vector3 newRight = right / rightLength;
    return FromOrthonormalBasis(newRight, Vector3::Cross(newForward, newRight), newForward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const float fromLength = from.magnitude();
    const float toLength = to.magnitude();
    if (fromLength < Vector3::kEpsilon || toLength < Vector3::kEpsilon) {
        return identity();
    }
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    const float cosine = Vector3::Dot(a, b);
    if (cosine < -1.0f + kEpsilon) {
        // Opposite directions: half a turn around any perpendicular axis. Crossing with the basis
        // axis least aligned with `a` keeps that perpendicular well conditioned, and picks up as
        // the axis for a forward/back flip.
        const float ax = Mathf::Abs(a.x);
        const float ay = Mathf::Abs(a.y);
        const float az = Mathf::Abs(a.z);
        const Vector3 helper =
            ax <= ay && ax <= az ? Vector3::right() : (ay <= az ? Vector3::up() : Vector3::forward());
        const Vector3 axis = Vector3::Cross(a, helper).normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // The quaternion halfway between identity and the full turn.
    const Vector3 axis = Vector3::Cross(a, b);
    return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        cosine = -cosine;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // Nearly parallel: sin(theta) vanishes and linear interpolation is just as exact.
    if (cosine > 0.9995f) {
        return LerpUnclamped(a, b, t);
    }
    const float theta = std::acos(Mathf::Min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    const float weightA = std::sin((1.0f - t) * theta) / sinTheta;
    const float weightB = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return cosine > 1.0f - kEpsilon ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < Mathf::Epsilon) {
        return identity();
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace Engine
