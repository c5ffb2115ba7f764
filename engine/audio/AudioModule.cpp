/*
 * Runs the playback clock and feeds the output device. A voice enters through Started, which
 * tracks its source and opens an output unless a delay is pending. PollInput then advances the
 * voices of each source that is not held, opens outputs whose delay has run out, removes finished
 * voices and drops sources left with none. EndFrame sends the mix of every voice that has an
 * output. A voice's clip time lives here and moves on even when the backend gave it no output, so
 * the backend never decides when a sound ends.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Engine {

namespace {

// Sums of frame times land a hair short of a clip's length or a delay; this much counts as reached.
constexpr double kEndTolerance = 1e-6;

// Gain for a distance, 1 up to minDistance. With a range of 1 to 5, Linear at distance 2 gives (5
// - 2) / 4 = 0.75; the other modes at distance 4 give 1 / 4 = 0.25, and beyond 5 stay at 0.2.
// Raising maxDistance to at least minDistance keeps the range from inverting.
float Attenuation(AudioRolloffMode mode, float distance, float minDistance, float maxDistance) {
    maxDistance = std::max(maxDistance, minDistance);
    if (distance <= minDistance) return 1;
    if (mode == AudioRolloffMode::Linear)
        return maxDistance > minDistance ? Mathf::Clamp01((maxDistance - distance) / (maxDistance - minDistance)) : 0;
    // Logarithmic (and Custom): falls as 1/distance and holds beyond maxDistance.
    return minDistance / std::min(distance, maxDistance);
}

}  // namespace

struct AudioModule::ListenerFrame {
    bool present = false;
    Vector3 position;
    Quaternion inverseRotation = Quaternion::identity();
};

std::unique_ptr<AudioModule> AudioModule::Create(AudioBackendKind kind, bool headless) {
    std::unique_ptr<AudioBackend> backend;
    if (kind == AudioBackendKind::OpenAL || (kind == AudioBackendKind::Auto && !headless)) {
        backend = OpenALAudioBackend::Open();
        if (!backend) Debug::LogWarning("[Audio] no audio device could be opened; running without sound");
    }
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    return std::make_unique<AudioModule>(std::move(backend));
}

AudioModule* AudioModule::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindModule<AudioModule>() : nullptr;
}

AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {
    // Starting from the present clock keeps the first PollInput from counting the time before the
    // module existed as playing time.
    if (Runtime* runtime = Runtime::TryCurrent()) _lastRealtime = runtime->Clocks().realtimeSinceStartup;
}

AudioModule::~AudioModule() = default;

AudioBackend::DeviceState AudioModule::DeviceStateOf(const AudioSource& source) const {
    if (!source._main || source._main->output == AudioBackend::kNoVoice) return AudioBackend::DeviceState::Stopped;
    return _backend->StateOf(source._main->output);
}

// ---- Listener --------------------------------------------------------------------------------------

AudioListener* AudioModule::activeListener() const {
    // The list is in enabling order, so the first live entry is the earliest enabled listener.
    for (const Ref<AudioListener>& l : _listeners)
        if (l) return l.get();
    return nullptr;
}

void AudioModule::ListenerEnabled(AudioListener& listener) {
    // Dropping dead entries and this listener's own keeps the count in the warning true, and puts
    // a listener that is enabled again at the end of the order.
    std::erase_if(_listeners, [&](const Ref<AudioListener>& l) { return !l || l.get() == &listener; });
    _listeners.emplace_back(&listener);
    if (_listeners.size() > 1)
        Debug::LogWarning("There are " + std::to_string(_listeners.size()) +
                          " audio listeners in the scene. Please ensure there is always exactly one audio listener "
                          "in the scene.");
}

void AudioModule::ListenerDisabled(AudioListener& listener) {
    std::erase_if(_listeners, [&](const Ref<AudioListener>& l) { return !l || l.get() == &listener; });
}

AudioModule::ListenerFrame AudioModule::Listener() const {
    ListenerFrame frame;
    if (const AudioListener* listener = activeListener()) {
        frame.present = true;
        frame.position = listener->transform().position();
        // The inverse rotation turns world offsets into the listener's own axes, as the backend
        // expects.
        frame.inverseRotation = Quaternion::Inverse(listener->transform().rotation());
    }
    return frame;
}

// ---- Voices ----------------------------------------------------------------------------------------

void AudioModule::Started(AudioSource& source, AudioVoice& voice) {
    // The flag keeps a source in `_sources` once however many voices it starts; a second entry
    // would advance its voices twice per frame.
    if (!source._tracked) {
        source._tracked = true;
        _sources.emplace_back(&source);
    }
    // A delayed voice gets its output later, from Advance, when the delay runs out.
    if (voice.delay <= 0) Output(source, voice);
}

void AudioModule::Output(AudioSource& source, AudioVoice& voice) {
    if (_backend->silent() || !voice.clip) return;
    // Passing false leaves the source's remembered position alone, so a start in mid-frame does
    // not disturb the velocity that EndFrame measures.
    voice.output = _backend->Start(*voice.clip, voice.time, MixOf(source, voice, Listener(), false));
}

void AudioModule::Silence(AudioVoice& voice) {
    if (voice.output == AudioBackend::kNoVoice) return;
    _backend->Stop(voice.output);
    // Clearing the handle makes a second Silence harmless and stops later calls from reaching a
    // voice the backend has already ended.
    voice.output = AudioBackend::kNoVoice;
}

void AudioModule::Seek(AudioVoice& voice) {
    if (voice.output != AudioBackend::kNoVoice) _backend->Seek(voice.output, voice.time);
}

void AudioModule::ClipDestroyed(const AudioClip& clip) {
    for (const Ref<AudioSource>& ref : _sources) {
        AudioSource* source = ref.get();
        if (!source) continue;
        if (source->_main && source->_main->clip.get() == &clip) {
            Silence(*source->_main);
            source->_main.reset();
        }
        std::erase_if(source->_oneShots, [&](AudioVoice& v) {
            if (v.clip.get() != &clip) return false;
            Silence(v);
            return true;
        });
    }
    // Comes last because the backend expects that no voice plays the clip any more.
    _backend->ReleaseClip(clip);
}

bool AudioModule::Held(const AudioSource& source) const {
    // A source's own pause always holds it; the listener's pause spares sources that ignore it.
    return source._paused || (_listenerPaused && !source._ignoreListenerPause);
}

// False when the voice has ended.
bool AudioModule::Advance(AudioSource& source, AudioVoice& voice, double seconds, bool loop) {
    if (!voice.clip) return false;
    bool begins = false;
    if (voice.delay > 0) {
        if (seconds < voice.delay - kEndTolerance) {
            voice.delay -= seconds;
            return true;
        }
        // What is left of the frame after the delay goes to the clip: a 0.010 s delay in a 0.016 s
        // frame leaves 0.006 s of playing. The clamp covers a delay that ended only within the
        // tolerance.
        seconds = std::max(seconds - voice.delay, 0.0);
        voice.delay = 0;
        begins = true;
    }
    const double length = voice.clip->lengthAsDouble();
    // Pitch scales clip time but not the delay: 0.1 s at pitch 2 moves 0.2 s through the clip. A
    // negative pitch advances the time just the same.
    voice.time += seconds * std::fabs(source._pitch);
    if (voice.time >= length - kEndTolerance) {
        if (!loop || length <= 0) return false;
        // Keeps the overshoot so that loops stay in step: 2.1 s in a 2 s clip goes on at 0.1 s. A
        // time still within the tolerance of the end becomes 0.
        voice.time = std::fmod(voice.time, length);
        if (voice.time >= length - kEndTolerance) voice.time = 0;
    }
    // Opened only after the time has moved, so the output starts at the right offset, and not at
    // all for a voice that ended within this same frame.
    if (begins) Output(source, voice);
    return true;
}

// ---- Frame -----------------------------------------------------------------------------------------

void AudioModule::PollInput() {
    const double now = Runtime::Current().Clocks().realtimeSinceStartup;
    // Never negative, so a clock that steps back cannot rewind the voices.
    _frameSeconds = std::max(now - _lastRealtime, 0.0);
    _lastRealtime = now;
    _backend->BeginFrame();

    for (const Ref<AudioSource>& ref : _sources) {
        AudioSource* source = ref.get();
        // Skipping a held source freezes its clip times and its delays alike.
        if (!source || Held(*source)) continue;
        if (source->_main && !Advance(*source, *source->_main, _frameSeconds, source->_loop)) {
            Silence(*source->_main);
            source->_main.reset();
        }
        std::erase_if(source->_oneShots, [&](AudioVoice& v) {
            // One-shots never loop, whatever the source's loop setting.
            if (Advance(*source, v, _frameSeconds, false)) return false;
            Silence(v);
            return true;
        });
    }
    std::erase_if(_sources, [](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (source && source->hasVoices()) return false;
        if (source) {
            // Resetting the flag lets Started add the source again; a pause does not outlive the
            // voices it held.
            source->_tracked = false;
            source->_paused = false;
        }
        return true;
    });
}

AudioBackend::Mix AudioModule::MixOf(AudioSource& source, const AudioVoice& voice, const ListenerFrame& listener,
                                     bool remember) {
    AudioBackend::Mix mix;
    mix.pitch = source._pitch;
    // Without this, a looping source would make the device repeat its one-shots.
    mix.loop = !voice.oneShot && source._loop;
    mix.paused = Held(source);
    mix.gain = source._mute ? 0.0f : source._volume * voice.volumeScale;
    // A purely 2D sound needs neither distance nor placement.
    if (source._spatialBlend <= 0) return mix;

    const Vector3 relative = listener.inverseRotation * (source.transform().position() - listener.position);
    const float distance = relative.magnitude();
    const float attenuation = Attenuation(source._rolloffMode, distance, source._minDistance, source._maxDistance);
    // The blend weighs distance against full volume: attenuation 0.25 at blend 0.5 gives 0.625.
    mix.gain *= Mathf::Lerp(1.0f, attenuation, source._spatialBlend);
    // OpenAL pans by direction only; a mostly-2D sound stays centred.
    mix.positional = source._spatialBlend >= 0.5f && distance > 1e-4f;
    mix.position = relative;
    if (remember) {
        // Velocity needs an earlier position and a frame of non-zero length to divide by. A move
        // of 0.5 in 0.02 s at Doppler level 1 gives 25 units per second.
        if (source._hasLastRelative && _frameSeconds > 0)
            mix.velocity = (relative - source._lastRelative) * (source._dopplerLevel / static_cast<float>(_frameSeconds));
        source._lastRelative = relative;
        source._hasLastRelative = true;
    }
    return mix;
}

void AudioModule::EndFrame() {
    if (_backend->silent()) return;
    const ListenerFrame listener = Listener();
    // With no listener the gain is zero, yet the voices are still updated and keep their place.
    _backend->SetListenerGain(listener.present ? _listenerVolume : 0.0f);
    for (const Ref<AudioSource>& ref : _sources) {
        AudioSource* source = ref.get();
        if (!source) continue;
        bool remembered = false;
        auto update = [&](const AudioVoice& v) {
            if (v.output == AudioBackend::kNoVoice) return;
            // Only the first voice updated for a source records its position; recording it again
            // in the same frame would measure no movement.
            _backend->Update(v.output, MixOf(*source, v, listener, !remembered));
            remembered = true;
        };
        if (source->_main) update(*source->_main);
        for (const AudioVoice& v : source->_oneShots) update(v);
    }
}

}  // namespace Engine
