// Frustum: the six planes of a view-projection matrix (OpenGL clip cube), for culling renderers by
// their world bounds. A box is kept unless it lies wholly outside one plane, so a box near a
// corner may be kept although it is out of view; one in view is never dropped.
//
//   const Frustum frustum(camera.projectionMatrix() * camera.worldToCameraMatrix());
//   if (frustum.Intersects(Frustum::Transformed(mesh.bounds, model))) draw...
#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);

    bool Intersects(const Bounds& box) const;
    // The world box around a local box carried by an affine matrix.
    static Bounds Transformed(const Bounds& local, const Matrix4x4& model);

private:
    std::array<Vector4, 6> _planes;  // (normal, distance): inside where dot(n, p) + d >= 0
};

}  // namespace Engine
