/*
 * Supplies the Bullet sphere for a collider; creating and resizing share WorldRadius, so both give
 * the same size for the same scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace Engine {

namespace {
constexpr float kMinimumSize = 1e-5f;  // keeps the narrow phase away from degenerate shapes
}

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

// Radius 0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5; a zero radius or scale gives
// kMinimumSize.
float SphereCollider::WorldRadius(const Vector3& s) const {
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return std::max(std::fabs(_radius) * scale, kMinimumSize);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& lossyScale) const {
    return std::make_unique<btSphereShape>(WorldRadius(lossyScale));
}

// The cast requires a shape that CreateShape made.
bool SphereCollider::ResizeShape(btCollisionShape& shape, const Vector3& lossyScale) const {
    static_cast<btSphereShape&>(shape).setUnscaledRadius(WorldRadius(lossyScale));
    return true;
}

}  // namespace Engine
