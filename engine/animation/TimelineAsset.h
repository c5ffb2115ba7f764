// TimelineAsset: a settings asset of tracks over time (content/Timelines/<name>.json), played by
// a PlayableDirector. Its duration is `duration` when set, else the end of its last clip.
//   {"duration": 3, "tracks": [
//       {"name": "Camera", "type": "Animation", "path": "IntroCam",
//        "clips": [{"start": 0, "duration": 3, "clip": "@Animations/IntroCamera"}]},
//       {"name": "Banner", "type": "Activation", "path": "Banner", "clips": [{"start": 1, "duration": 1.5}]}]}
#pragma once

#include <vector>

#include "engine/animation/TimelineTrack.h"
#include "engine/assets/ScriptableObject.h"

namespace Engine {

class TimelineAsset : public ScriptableObject {
public:
    double duration() const;
    void SetDuration(double seconds) { _duration = seconds; }

    template <class A>
    void Serialize(A& a) {
        a.Field("duration", _duration);
        a.Field("tracks", tracks);
    }

    std::vector<TimelineTrack> tracks;

private:
    double _duration = 0;
};

}  // namespace Engine
