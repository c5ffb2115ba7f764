// TrailPoint: one recorded point of a trail: where the object was, when (on the trail's own game
// clock), and the width and colour the trail has there now.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct TrailPoint {
    Vector3 position;
    float time = 0;
    float width = 1;
    Color color = Color::white();
};

}  // namespace Engine
