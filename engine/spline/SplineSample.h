// SplineSample: a place on a spline path: the world point, the unit direction of travel there
// (toward percent 1) and its percent along the path.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct SplineSample {
    Vector3 position;
    Vector3 forward = Vector3::forward();
    double percent = 0;
};

}  // namespace Engine
