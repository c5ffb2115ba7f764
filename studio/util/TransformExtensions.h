// TransformExtensions: facing on the ground plane. Units and props turn only around the vertical
// axis, whatever the height of what they look at.
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Quillfern::Util {

class TransformExtensions final {
public:
    TransformExtensions() = delete;

    // Yaw in degrees from tf toward the target: 0 along +z, 90 along +x, 180 along -z.
    static float LookAngle_OnlyYAxis(const Engine::Transform& tf, Engine::Vector3 lookTarget);
    static float LookAngle_OnlyYAxis(const Engine::Transform& tf, const Engine::Transform& lookTarget);

    // Replaces tf's world rotation by that yaw alone.
    static void LookAt_OnlyYAxis(Engine::Transform& tf, Engine::Vector3 lookTarget);
    static void LookAt_OnlyYAxis(Engine::Transform& tf, const Engine::Transform& lookTarget);
};

}  // namespace Quillfern::Util
