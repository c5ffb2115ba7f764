/*
 * Box tests and growth work on the min and max corners, then convert back to the stored center and
 * extents.
 */
#include "engine/math/Bounds.h"

#include <ostream>

namespace Engine {

// From 2 to 6 on an axis gives extent 2 and center 4.
void Bounds::SetMinMax(Vector3 lo, Vector3 hi) {
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
}

bool Bounds::Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Boxes overlap only if they do so on all three axes; touching faces count.
bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

void Bounds::Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

void Bounds::Encapsulate(const Bounds& o) {
    // Two opposite corners are enough to cover the whole box.
    Encapsulate(o.center - o.extents);
    Encapsulate(o.center + o.extents);
}

// The amount is added to the full size, so 2 moves each face out by 1.
void Bounds::Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }

Vector3 Bounds::ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }

// Zero for points inside, which are their own closest point.
float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace Engine
