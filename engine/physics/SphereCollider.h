// SphereCollider: a sphere of `radius` around `center` (in the transform's local space). The
// radius follows the largest absolute component of the transform's lossy scale.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);

    template <class A>
    void Serialize(A& a) {
        Collider::Serialize(a);
        a.Field("center", _center);
        a.Field("radius", _radius);
    }

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    bool ResizeShape(btCollisionShape& shape, const Vector3& lossyScale) const override;
    Vector3 shapeCenter() const override { return _center; }
    float WorldRadius(const Vector3& lossyScale) const;

    Vector3 _center = Vector3::zero();
    float _radius = 0.5f;
};

}  // namespace Engine
