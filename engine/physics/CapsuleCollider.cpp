/*
 * Builds and resizes a Bullet capsule from the collider's parameters and the transform's lossy
 * scale. The setters store a value and report it through ShapeChanged, leaving the sizing to the
 * world's next sync. CreateShape and ResizeShape both take their numbers from WorldSize, so a new
 * capsule and a resized one agree.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace Engine {

namespace {
constexpr float kMinimumSize = 1e-5f;
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    _direction = direction;
    ShapeChanged();
}

// Radius 0.5 and height 2 along Y at scale (1, 2, 3) give a = 3 and b = 1, so radius is 1.5 and
// cylinder is 4 - 3 = 1. A height below the diameter clamps cylinder to 0, which leaves a sphere.
void CapsuleCollider::WorldSize(const Vector3& s, float& radius, float& cylinder) const {
    const int up = axis();
    const float a = std::fabs(s[(up + 1) % 3]), b = std::fabs(s[(up + 2) % 3]);
    radius = std::max(std::fabs(_radius) * std::max(a, b), kMinimumSize);
    cylinder = std::max(std::fabs(_height * s[up]) - 2.0f * radius, 0.0f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& lossyScale) const {
    float radius = 0, cylinder = 0;
    WorldSize(lossyScale, radius, cylinder);
    switch (axis()) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

bool CapsuleCollider::ResizeShape(btCollisionShape& shape, const Vector3& lossyScale) const {
    auto& capsule = static_cast<btCapsuleShape&>(shape);
    const int up = axis();
    // Bullet fixes the up axis at construction, so a changed direction needs a new shape.
    if (capsule.getUpAxis() != up) return false;
    float radius = 0, cylinder = 0;
    WorldSize(lossyScale, radius, cylinder);
    btVector3 dimensions(radius, radius, radius);
    // Bullet stores half the cylinder length here, while the constructors take the full length.
    dimensions[up] = cylinder * 0.5f;
    capsule.setImplicitShapeDimensions(dimensions);
    // A capsule's margin is its radius; rescaling by one is what brings the margin along.
    capsule.setLocalScaling(btVector3(1, 1, 1));
    return true;
}

}  // namespace Engine
