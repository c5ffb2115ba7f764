// BoxCollider: a box of `size` around `center` (in the transform's local space), turned with the
// transform; its size follows the transform's lossy scale axis by axis.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& size);

    template <class A>
    void Serialize(A& a) {
        Collider::Serialize(a);
        a.Field("center", _center);
        a.Field("size", _size);
    }

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    bool ResizeShape(btCollisionShape& shape, const Vector3& lossyScale) const override;
    Vector3 shapeCenter() const override { return _center; }

    Vector3 _center = Vector3::zero();
    Vector3 _size = Vector3::one();
};

}  // namespace Engine
