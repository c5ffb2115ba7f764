// ParticleShapeModule: where new particles start and which way they fly, in the emitter's local
// space, placed by `position`, `rotation` (Euler degrees) and `scale`. Sphere and hemisphere (the
// +Z half) emit outward from inside their radius; a circle outward in its XY plane; a cone from a
// disc of `radius`, spreading by up to `angle` degrees from +Z; a box from inside its unit box
// along +Z. radiusThickness 1 fills the volume, 0 uses the surface only. Without a shape,
// particles start at the emitter and fly along +Z.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystemShapeType.h"

namespace Engine {

struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    float radiusThickness = 1;
    float angle = 25;
    Vector3 position = Vector3::zero();
    Vector3 rotation = Vector3::zero();
    Vector3 scale = Vector3::one();

    template <class A>
    void Serialize(A& a) {
        a.Field("enabled", enabled);
        a.Field("shapeType", shapeType);
        a.Field("radius", radius);
        a.Field("radiusThickness", radiusThickness);
        a.Field("angle", angle);
        a.Field("position", position);
        a.Field("rotation", rotation);
        a.Field("scale", scale);
    }
};

}  // namespace Engine
