// UISimpleRotation: a spinner: turns its object about the view axis at a steady speed (degrees
// per second; negative turns clockwise), the angle kept within 0..360.
#pragma once

#include "studio/util/BehaviourBase.h"

namespace Quillfern::UI::Util {

class UISimpleRotation : public Quillfern::Util::BehaviourBase {
public:
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }
    float Angle() const { return _rot; }

    void Update() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_rotationSpeed", _rotationSpeed);
    }

private:
    float _rotationSpeed = 0;
    float _rot = 0;
};

}  // namespace Quillfern::UI::Util
