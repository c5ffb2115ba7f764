/*
 * Finds the yaw from one position to another and can apply it as a rotation; the Transform
 * overloads forward the target's position to the Vector3 ones.
 */
#include "studio/util/TransformExtensions.h"

#include <cmath>

#include "engine/math/Quaternion.h"

namespace Quillfern::Util {

float TransformExtensions::LookAngle_OnlyYAxis(const Engine::Transform& tf, Engine::Vector3 lookTarget) {
    const Engine::Vector3 from = tf.position();
    // Passing x before z measures the angle from +z, in radians converted to degrees. A target
    // straight above or below gives 0.
    return std::atan2(lookTarget.x - from.x, lookTarget.z - from.z) * 57.29578f;
}

float TransformExtensions::LookAngle_OnlyYAxis(const Engine::Transform& tf, const Engine::Transform& lookTarget) {
    return LookAngle_OnlyYAxis(tf, lookTarget.position());
}

void TransformExtensions::LookAt_OnlyYAxis(Engine::Transform& tf, Engine::Vector3 lookTarget) {
    tf.SetRotation(Engine::Quaternion::Euler(0.0f, LookAngle_OnlyYAxis(tf, lookTarget), 0.0f));
}

void TransformExtensions::LookAt_OnlyYAxis(Engine::Transform& tf, const Engine::Transform& lookTarget) {
    LookAt_OnlyYAxis(tf, lookTarget.position());
}

}  // namespace Quillfern::Util
