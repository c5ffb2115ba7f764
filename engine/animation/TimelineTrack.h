// One track of a timeline. Its object is the one the player binds to the track's name (see
// PlayableDirector::SetGenericBinding and its "bindings"), else the one at `path` below the
// player's object ("" is that object itself).
//   Animation: from the start of its first clip on, the clip that started last writes its values
//     (held at its end until the next one starts).
//   Activation: the object is active exactly while a clip spans the time (a clip reaching the
//     timeline's end keeps it active there).
//   {"name": "Camera", "type": "Animation", "path": "IntroCam", "clips": [...]}
#pragma once

#include <string>
#include <vector>

#include "engine/animation/TimelineClip.h"
#include "engine/animation/TimelineTrackType.h"

namespace Engine {

struct TimelineTrack {
    std::string name;
    TimelineTrackType type = TimelineTrackType::Animation;
    std::string path;
    bool muted = false;
    std::vector<TimelineClip> clips;

    template <class A>
    void Serialize(A& a) {
        a.Field("name", name);
        a.Field("type", type);
        a.Field("path", path);
        a.Field("muted", muted);
        a.Field("clips", clips);
    }
};

}  // namespace Engine
