// One state of an animator controller. Its length is `length` when set, else its clip's, else
// 1 s; a clip of another length is stretched to the state's. `speed` (times the float parameter
// named by `speedParameter`, when set) scales how fast the state's time runs.
//   {"name": "Attack", "tag": "Attack", "clip": "@Animations/BossAttack", "speed": 1,
//    "events": [{"time": 0.95, "functionName": "ReceiveEvent", "intParameter": 20}],
//    "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}
#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/core/Ref.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    std::string tag;
    Ref<AnimationClip> clip;
    float length = 0;
    bool loop = false;
    float speed = 1;
    std::string speedParameter;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorStateTransition> transitions;

    template <class A>
    void Serialize(A& a) {
        a.Field("name", name);
        a.Field("tag", tag);
        a.Field("clip", clip);
        a.Field("length", length);
        a.Field("loop", loop);
        a.Field("speed", speed);
        a.Field("speedParameter", speedParameter);
        a.Field("events", events);
        a.Field("transitions", transitions);
    }
};

}  // namespace Engine
