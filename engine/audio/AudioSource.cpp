/*
 * Turns play, pause and stop requests into voice records that the audio module then sounds. The
 * source's own clip has at most one voice, while one-shots pile up in a list beside it, and a
 * single pause flag covers both. A voice is stored in the source first and then passed to the
 * module by reference; it is silenced through the module before its record is dropped, because the
 * record holds the output handle.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    if (hasVoices()) Stop();
}

// ---- Playback ------------------------------------------------------------------------------------

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the clip already held leaves its playback running; any other value, null included,
    // ends it.
    if (_clip == clip && _clip) return;
    StopMain();
    _clip = clip;
}

bool AudioSource::CanPlay(const char* call) const {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(std::string("[AudioSource] ") + call + " on '" + name() +
                          "': the source is disabled or its object inactive");
        return false;
    }
    return AudioModule::Find() != nullptr;
}

void AudioSource::Play() {
    // A paused clip resumes where it stood; otherwise Play starts over from 0, even while the clip
    // is sounding.
    if (_paused && _main) {
        UnPause();
        return;
    }
    StartMain(0);
}

void AudioSource::PlayDelayed(float delay) { StartMain(std::max(delay, 0.0f)); }

void AudioSource::StartMain(double delay) {
    if (!_clip) {
        Debug::LogWarning("[AudioSource] Play on '" + name() + "': there is no clip to play");
        return;
    }
    // Checked before StopMain, so a refused call leaves the current playback as it was.
    if (!CanPlay("Play")) return;
    StopMain();
    // The flag is shared, so this also releases one-shots held by an earlier Pause.
    _paused = false;
    AudioVoice voice;
    voice.clip = _clip;
    voice.delay = delay;
    _main = voice;
    AudioModule::Find()->Started(*this, *_main);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("[AudioSource] PlayOneShot on '" + name() + "': the clip is null");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    AudioVoice voice;
    voice.clip = clip;
    voice.volumeScale = std::max(volumeScale, 0.0f);
    voice.oneShot = true;
    _oneShots.push_back(voice);
    // The reference points into a vector that may reallocate, so it is good only until the list
    // next changes.
    AudioModule::Find()->Started(*this, _oneShots.back());
}

void AudioSource::StopMain() {
    if (!_main) return;
    if (AudioModule* audio = AudioModule::Find()) audio->Silence(*_main);
    _main.reset();
    // One-shots that were paused stay paused; the flag falls only once no voice is left to hold.
    if (!hasVoices()) _paused = false;
}

void AudioSource::Stop() {
    if (AudioModule* audio = AudioModule::Find()) {
        if (_main) audio->Silence(*_main);
        for (AudioVoice& v : _oneShots) audio->Silence(v);
    }
    _main.reset();
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    if (hasVoices()) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

bool AudioSource::isPlaying() const { return hasVoices() && !_paused; }

float AudioSource::time() const { return _main ? static_cast<float>(_main->time) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (!_main || !_main->clip) return;
    const double length = _main->clip->lengthAsDouble();
    // With a 2.5 second clip, 4 becomes 2.5 and -1 becomes 0. The inner max keeps the upper bound
    // from dropping below the lower one, which std::clamp requires.
    _main->time = std::clamp(static_cast<double>(seconds), 0.0, std::max(length, 0.0));
    if (AudioModule* audio = AudioModule::Find()) audio->Seek(*_main);
}

// ---- Mixing and 3D -------------------------------------------------------------------------------

void AudioSource::SetVolume(float volume) { _volume = Mathf::Clamp01(volume); }
void AudioSource::SetPitch(float pitch) { _pitch = Mathf::Clamp(pitch, -3.0f, 3.0f); }
void AudioSource::SetPriority(int priority) { _priority = std::clamp(priority, 0, 256); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = Mathf::Clamp01(blend); }
void AudioSource::SetDopplerLevel(float level) { _dopplerLevel = Mathf::Clamp(level, 0.0f, 5.0f); }
void AudioSource::SetSpread(float degrees) { _spread = Mathf::Clamp(degrees, 0.0f, 360.0f); }
void AudioSource::SetMinDistance(float distance) { _minDistance = std::max(distance, 0.0f); }
void AudioSource::SetMaxDistance(float distance) { _maxDistance = std::max(distance, 0.0f); }

// ---- Lifecycle -----------------------------------------------------------------------------------

void AudioSource::Awake() {
    // Content may hold any numbers; keep them in the ranges the setters keep.
    SetVolume(_volume);
    SetPitch(_pitch);
    SetPriority(_priority);
    SetSpatialBlend(_spatialBlend);
    SetDopplerLevel(_dopplerLevel);
    SetSpread(_spread);
    SetMinDistance(_minDistance);
    SetMaxDistance(_maxDistance);
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

// Voices are dropped, not held, so enabling the source again starts its clip over, and only with
// playOnAwake.
void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
