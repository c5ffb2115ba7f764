/*
 * Builds and resizes the Bullet box for a box collider from its size and the object's scale.
 * Creation and resizing share the same half extents and margin fitting, so both end with the same
 * box.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace Engine {

namespace {

constexpr float kMinimumHalfSize = 1e-5f;
// Bullet rounds box corners by the margin, inside the box's extents; a tenth of the smallest side
// at most keeps small boxes square.
constexpr float kMargin = 0.04f;

// Absolute values let mirrored scales work, and the minimum keeps a flat side from reaching zero.
btVector3 HalfExtents(const Vector3& size, const Vector3& s) {
    return btVector3(std::max(std::fabs(size.x * s.x) * 0.5f, kMinimumHalfSize),
                     std::max(std::fabs(size.y * s.y) * 0.5f, kMinimumHalfSize),
                     std::max(std::fabs(size.z * s.z) * 0.5f, kMinimumHalfSize));
}

void Fit(btBoxShape& box, const btVector3& half) {
    const btScalar margin = std::min(kMargin, 0.1f * half[half.minAxis()]);
    // Bullet's setMargin adjusts the stored dimensions, so they are set after it. Half extents of
    // 1 give margin 0.04 and stored 0.96.
    box.setMargin(margin);
    box.setImplicitShapeDimensions(half - btVector3(margin, margin, margin));
}

}  // namespace

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& lossyScale) const {
    const btVector3 half = HalfExtents(_size, lossyScale);
    auto box = std::make_unique<btBoxShape>(half);
    Fit(*box, half);
    return box;
}

bool BoxCollider::ResizeShape(btCollisionShape& shape, const Vector3& lossyScale) const {
    // The cast relies on the shape being a btBoxShape, as CreateShape makes.
    Fit(static_cast<btBoxShape&>(shape), HalfExtents(_size, lossyScale));
    return true;
}

}  // namespace Engine
