// One clip of a timeline track, from `start` for `duration` seconds of timeline time (0: the
// animation clip's length). On an animation track it plays `clip` from `clipIn` seconds at
// `speed`, looping when the clip loops; on an activation track it only spans time.
//   {"start": 0, "duration": 2.5, "clip": "@Animations/IntroCamera"}
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace Engine {

struct TimelineClip {
    double start = 0;
    double duration = 0;
    Ref<AnimationClip> clip;
    double clipIn = 0;
    double speed = 1;

    double Length() const {
        if (duration > 0) return duration;
        const AnimationClip* c = clip.get();
        return c && speed > 0 ? c->length() / speed : 0;
    }
    double end() const { return start + Length(); }

    template <class A>
    void Serialize(A& a) {
        a.Field("start", start);
        a.Field("duration", duration);
        a.Field("clip", clip);
        a.Field("clipIn", clipIn);
        a.Field("speed", speed);
    }
};

}  // namespace Engine
