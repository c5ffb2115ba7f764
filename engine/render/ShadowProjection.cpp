#include "engine/render/ShadowProjection.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

ShadowProjection ShadowProjection::Fit(const Lens& lens, Quaternion lightRotation, float shadowDistance, int resolution) {
    const float nearZ = std::max(0.0f, lens.nearClip);
    const float farZ = std::max(nearZ + 0.01f, std::min(lens.farClip, shadowDistance));
    auto halfHeight = [&lens](float z) {
        return lens.orthographic ? lens.orthographicSize : z * std::tan(lens.fieldOfView * 0.5f * Mathf::Deg2Rad);
    };
    // The sphere through the slice's far corners with its centre on the view axis, placed to hold
    // the near corners too: computed in camera space, so turning the camera never changes it.
    const float hn = halfHeight(nearZ), hf = halfHeight(farZ);
    const float nearCorner2 = hn * hn * (1 + lens.aspect * lens.aspect);
    const float farCorner2 = hf * hf * (1 + lens.aspect * lens.aspect);
    // |c - near|^2 + nearCorner2 = |far - c|^2 + farCorner2, c clamped into the slice.
    float centreZ = (farZ * farZ - nearZ * nearZ + farCorner2 - nearCorner2) / (2 * (farZ - nearZ));
    centreZ = std::clamp(centreZ, nearZ, farZ);
    float radius = std::sqrt(std::max((farZ - centreZ) * (farZ - centreZ) + farCorner2,
                                      (centreZ - nearZ) * (centreZ - nearZ) + nearCorner2));
    // Round up so float noise in the lens never resizes the map.
    radius = std::ceil(radius * 16.0f) / 16.0f;

    ShadowProjection result;
    result.radius = radius;
    result.texelSize = 2.0f * radius / static_cast<float>(std::max(1, resolution));
    const Matrix4x4 worldToLight = Matrix4x4::TRS(Vector3::zero(), lightRotation, Vector3::one()).inverse();
    const Vector3 centreWorld = lens.cameraToWorld.MultiplyPoint3x4(Vector3(0, 0, centreZ));
    Vector3 c = worldToLight.MultiplyPoint3x4(centreWorld);
    c.x = std::floor(c.x / result.texelSize) * result.texelSize;
    c.y = std::floor(c.y / result.texelSize) * result.texelSize;
    result.center = worldToLight.inverse().MultiplyPoint3x4(c);
    const Matrix4x4 flip = Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
    result.viewProjection =
        Matrix4x4::Ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - radius - kCasterReach, c.z + radius) *
        flip * worldToLight;
    return result;
}

}  // namespace Engine
