// One condition of a transition: {"mode": "If", "parameter": "visible"} or
// {"mode": "Greater", "parameter": "speed", "threshold": 0.1}.
#pragma once

#include <string>

#include "engine/animation/AnimatorConditionMode.h"

namespace Engine {

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;

    template <class A>
    void Serialize(A& a) {
        a.Field("mode", mode);
        a.Field("parameter", parameter);
        a.Field("threshold", threshold);
    }
};

}  // namespace Engine
