/*
 * Extracts clip planes from a matrix and tests boxes against them by centre and extents, without
 * visiting the eight corners.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace Engine {

Frustum::Frustum(const Matrix4x4& m) {
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // Clip space keeps -w <= x <= w, so r3 + r0 applied to a point gives w + x, which is negative
    // beyond the left plane; the other five follow alike.
    _planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vector4& p : _planes) {
        const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        if (length > 0) p = p / length;
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    const Vector3 c = box.center, e = box.extents;
    for (const Vector4& p : _planes) {
        const float distance = p.x * c.x + p.y * c.y + p.z * c.z + p.w;
        // The box's reach along the normal: extents (1, 2, 3) against normal (0, 1, 0) give 2, so
        // a centre at distance -2.5 is culled.
        const float radius = std::abs(p.x) * e.x + std::abs(p.y) * e.y + std::abs(p.z) * e.z;
        if (distance + radius < 0) return false;
    }
    return true;
}

Bounds Frustum::Transformed(const Bounds& local, const Matrix4x4& model) {
    Bounds world;
    world.center = model.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    world.extents = Vector3(std::abs(model(0, 0)) * e.x + std::abs(model(0, 1)) * e.y + std::abs(model(0, 2)) * e.z,
                            std::abs(model(1, 0)) * e.x + std::abs(model(1, 1)) * e.y + std::abs(model(1, 2)) * e.z,
                            std::abs(model(2, 0)) * e.x + std::abs(model(2, 1)) * e.y + std::abs(model(2, 2)) * e.z);
    return world;
}

}  // namespace Engine
