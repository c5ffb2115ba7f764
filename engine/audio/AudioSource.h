// AudioSource: a component that plays audio clips at its object's position.
//
//   auto* source = go->AddComponent<AudioSource>();
//   source->SetClip(Resources::Load<AudioClip>("Sounds/Pop_01"));
//   source->SetPitch(1.2f);
//   source->Play();                       // isPlaying() until length / pitch seconds have passed
//   source->PlayOneShot(otherClip, 0.5f); // layered over the source's own clip
//
// Playback runs on real time, never on scaled game time: a sound keeps playing while
// Time::timeScale is 0. A source is playing from Play (or PlayDelayed, including the delay)
// until its clip has been heard through (forever when looping), Stop, or the source being
// disabled; Pause holds it (isPlaying() false) until UnPause or Play; AudioListener::SetPause
// holds every source without ignoreListenerPause while isPlaying() stays true. Enabling a source
// with playOnAwake and a clip plays it.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class AudioModule;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // ---- Playback ----------------------------------------------------------------------------------
    AudioClip* clip() const { return _clip.get(); }
    // Changing the clip stops the source's own playback (one-shots go on).
    void SetClip(AudioClip* clip);
    void Play();
    void PlayDelayed(float delay);
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // The position in the source's own clip, seconds; 0 when it is not playing.
    float time() const;
    void SetTime(float seconds);

    // ---- Mixing ------------------------------------------------------------------------------------
    float volume() const { return _volume; }
    void SetVolume(float volume);
    // -3 .. 3; the clip plays |pitch| times as fast.
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // 0 (most important) .. 256; kept for callers that rank sources.
    int priority() const { return _priority; }
    void SetPriority(int priority);
    bool ignoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }

    // ---- 3D ----------------------------------------------------------------------------------------
    // 0: heard as 2D, 1: fully placed and attenuated by distance.
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    float dopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float level);
    // 0 .. 360 degrees; kept for callers (the OpenAL output has no spread).
    float spread() const { return _spread; }
    void SetSpread(float degrees);
    AudioRolloffMode rolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);

    // ---- Lifecycle ---------------------------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("clip", _clip);
        a.Field("volume", _volume);
        a.Field("pitch", _pitch);
        a.Field("loop", _loop);
        a.Field("mute", _mute);
        a.Field("playOnAwake", _playOnAwake);
        a.Field("priority", _priority);
        a.Field("ignoreListenerPause", _ignoreListenerPause);
        a.Field("spatialBlend", _spatialBlend);
        a.Field("dopplerLevel", _dopplerLevel);
        a.Field("spread", _spread);
        a.Field("rolloffMode", _rolloffMode);
        a.Field("minDistance", _minDistance);
        a.Field("maxDistance", _maxDistance);
    }

private:
    friend class AudioModule;

    bool CanPlay(const char* call) const;
    void StartMain(double delay);
    void StopMain();
    bool hasVoices() const { return _main.has_value() || !_oneShots.empty(); }

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    int _priority = 128;
    bool _ignoreListenerPause = false;
    float _spatialBlend = 0;
    float _dopplerLevel = 1;
    float _spread = 0;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    float _minDistance = 1;
    float _maxDistance = 500;

    // Playback state, kept by the audio module.
    std::optional<AudioVoice> _main;
    std::vector<AudioVoice> _oneShots;
    bool _paused = false;
    bool _tracked = false;      // on the module's list of sources with voices
    Vector3 _lastRelative;      // position relative to the listener at the previous mix
    bool _hasLastRelative = false;
};

}  // namespace Engine
