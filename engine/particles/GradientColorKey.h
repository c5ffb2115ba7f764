// GradientColorKey: a colour of a Gradient at a time in 0..1 (alpha comes from the alpha keys).
#pragma once

#include "engine/math/Color.h"

namespace Engine {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0;

    template <class A>
    void Serialize(A& a) {
        a.Field("color", color);
        a.Field("time", time);
    }
};

}  // namespace Engine
