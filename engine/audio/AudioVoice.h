// AudioVoice: one clip playing on an AudioSource: its own (the source's clip) or a one-shot. The
// audio module advances it on real time, scaled by the source's pitch.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace Engine {

struct AudioVoice {
    Ref<AudioClip> clip;
    double delay = 0;  // seconds before it is heard
    double time = 0;   // position in the clip, seconds
    float volumeScale = 1;
    bool oneShot = false;
    AudioBackend::Voice output = AudioBackend::kNoVoice;
};

}  // namespace Engine
