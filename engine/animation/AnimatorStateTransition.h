// A transition to the state named `to`, taken when all its conditions hold and, with
// `hasExitTime`, when the source state's normalised time reaches `exitTime` (every loop when
// exitTime < 1 and the state loops). `duration` is a crossfade in seconds (0: instant);
// `offset` the normalised time the destination starts at. `canTransitionToSelf` only matters for
// transitions from any state.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace Engine {

struct AnimatorStateTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;
    bool canTransitionToSelf = true;

    template <class A>
    void Serialize(A& a) {
        a.Field("to", to);
        a.Field("conditions", conditions);
        a.Field("hasExitTime", hasExitTime);
        a.Field("exitTime", exitTime);
        a.Field("duration", duration);
        a.Field("offset", offset);
        a.Field("canTransitionToSelf", canTransitionToSelf);
    }
};

}  // namespace Engine
