// AudioBackend: the output device behind the audio module. The module keeps the state every
// caller observes (what plays, since when, paused or not) on the engine's clocks, identically
// for every backend; a backend only makes it heard. So the null backend is silent and stateless,
// and a headless run behaves exactly as a run with a device.
//
// A voice is one sound being output: a clip playing on a source. Coordinates handed to a backend
// are relative to the listener, in its frame (x right, y up, z forward).
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

namespace Engine {

class AudioClip;

class AudioBackend {
public:
    using Voice = int;
    static constexpr Voice kNoVoice = -1;

    struct Mix {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool positional = false;  // false: heard from the listener's own place (2D)
        Vector3 position;         // listener frame
        Vector3 velocity;         // listener frame, for the Doppler shift
    };

    enum class DeviceState { Stopped, Playing, Paused };

    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;
    // True when nothing is ever heard: the module then skips mixing altogether.
    virtual bool silent() const { return false; }

    // Once per frame, before any other call of the frame.
    virtual void BeginFrame() {}
    // Starts outputting `clip` from `offset` seconds; kNoVoice when it cannot be heard.
    virtual Voice Start(AudioClip& clip, double offset, const Mix& mix) = 0;
    virtual void Update(Voice voice, const Mix& mix) = 0;
    virtual void Seek(Voice voice, double offset) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetListenerGain(float gain) = 0;
    // The clip is going away; no voice plays it any more.
    virtual void ReleaseClip(const AudioClip& clip) = 0;
    // What the device is doing with a voice (diagnostics and tests).
    virtual DeviceState StateOf(Voice voice) const = 0;
};

}  // namespace Engine
