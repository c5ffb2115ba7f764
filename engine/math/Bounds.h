// Bounds: an axis-aligned box given by its centre and half size (extents), as the engine reports
// the space a collider or renderer takes in the world.
#pragma once

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center = Vector3::zero();
    Vector3 extents = Vector3::zero();

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount);
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
std::ostream& operator<<(std::ostream& out, const Bounds& b);

}  // namespace Engine
