// CapsuleCollider: a capsule around `center` along the local axis `direction` (0 = X, 1 = Y,
// 2 = Z), `height` long from cap to cap (never shorter than its diameter) and `radius` thick. The
// height follows the lossy scale along its axis, the radius the larger of the two other axes.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int direction);

    template <class A>
    void Serialize(A& a) {
        Collider::Serialize(a);
        a.Field("center", _center);
        a.Field("radius", _radius);
        a.Field("height", _height);
        a.Field("direction", _direction);
    }

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    bool ResizeShape(btCollisionShape& shape, const Vector3& lossyScale) const override;
    Vector3 shapeCenter() const override { return _center; }
    int axis() const { return _direction >= 0 && _direction <= 2 ? _direction : 1; }
    // World radius and distance between the centres of the two caps.
    void WorldSize(const Vector3& lossyScale, float& radius, float& cylinder) const;

    Vector3 _center = Vector3::zero();
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace Engine
