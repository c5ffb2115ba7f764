// An event of an animator state, at a normalised time of the state (0 … 1), naming the function
// the receiving components run and carrying one value of each kind:
//   {"time": 0.9, "functionName": "ReceiveEvent", "intParameter": 20}
// When delivered, `animatorStateInfo` describes the state that raised it.
#pragma once

#include <string>

#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    AnimatorStateInfo animatorStateInfo;

    template <class A>
    void Serialize(A& a) {
        a.Field("time", time);
        a.Field("functionName", functionName);
        a.Field("intParameter", intParameter);
        a.Field("floatParameter", floatParameter);
        a.Field("stringParameter", stringParameter);
    }
};

}  // namespace Engine
