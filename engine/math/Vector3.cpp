/*
 * Holds the longer 3D routines: constant-rate and smoothed movement, length clamping, angles and
 * printing. SmoothDamp treats the path to the target as one vector, so its speed limit applies to
 * the whole length rather than to each axis.
 */
#include "engine/math/Vector3.h"

#include <ostream>

namespace Engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    // Squares are compared so that the root is taken only when shortening is needed. An infinite
    // limit never shortens a vector.
    if (sqrLength > maxLength * maxLength) {
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    return vector;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // One root of the product of squared lengths gives the product of both lengths, the divisor
    // that turns the dot product into a cosine.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the side on which axis lies matters, not its length. The angle is measured directly
    // between the vectors, not after projecting them onto the plane across axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Keeps the division below finite when the caller passes zero or a negative time.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float maxChange = maxSpeed * smoothTime;
    const Vector3 change = ClampMagnitude(current - target, maxChange);
    const Vector3 limitedTarget = current - change;

    // Must be computed before currentVelocity is overwritten, as it needs the old value. On one
    // axis, going from 0 to 10 at rest with smoothTime 0.5 and deltaTime 0.25, omega is 4, change
    // -10 and temp -10; the new velocity is about 14.7 and the output about 2.63.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = limitedTarget + (change + temp) * decay;

    // Past the real target: land on it and stop.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace Engine
