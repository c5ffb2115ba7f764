/*
 * Works out a timeline's length; a positive set value wins even over longer clips, and no clips
 * give 0.
 */
#include "engine/animation/TimelineAsset.h"

#include <algorithm>

namespace Engine {

double TimelineAsset::duration() const {
    if (_duration > 0) return _duration;
    double end = 0;
    for (const TimelineTrack& track : tracks)
        for (const TimelineClip& clip : track.clips) end = std::max(end, clip.end());
    return end;
}

}  // namespace Engine
