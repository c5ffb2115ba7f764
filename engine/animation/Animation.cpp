/*
 * Plays a single clip on the component's own object. Enabling registers it with the animation
 * module; while it plays, Advance moves the time on, Sample maps that time into the clip, and
 * SampleAt binds the clip and applies the pose.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/AnimationModule.h"
#include "engine/core/Debug.h"

namespace Engine {

void Animation::OnEnable() {
    if (AnimationModule* module = AnimationModule::Find())
        module->Register(*this);
    else
        Debug::LogError("[Animation] '" + name() + "': this engine instance has no animation module.");
    if (_playAutomatically && _clip) Play();
}

void Animation::OnDisable() {
    if (AnimationModule* module = AnimationModule::Find()) module->Unregister(*this);
    Stop();
}

void Animation::SetClip(AnimationClip* clip) {
    Stop();
    _clip = Ref<AnimationClip>(clip);
}

bool Animation::Loops() const {
    if (_wrapMode == WrapMode::Default) return _clip && _clip->loop();
    return _wrapMode == WrapMode::Loop;
}

// Keeps the current time, so calling it during playback does not restart the clip.
bool Animation::Play() {
    if (!_clip) return false;
    _playing = true;
    return true;
}

void Animation::Stop() {
    _playing = false;
    _time = 0;
}

void Animation::SampleAt(float seconds) {
    const AnimationClip* clip = _clip.get();
    if (!clip) return;
    // Binding is redone only when the clip differs from the one last bound.
    if (!(_boundClip == _clip)) {
        _boundClip = _clip;
        _bound = clip->Bind(gameObject());
    }
    clip->Sample(seconds, _bound, _pose, 1);
    _pose.Apply();
}

void Animation::Sample() {
    const AnimationClip* clip = _clip.get();
    if (!clip) return;
    const float length = clip->length();
    // A looping clip of 2 s at time 5 is sampled at 1; the length check avoids fmod by zero.
    SampleAt(Loops() && length > 0 ? std::fmod(_time, length) : _time);
}

void Animation::Advance(float deltaTime) {
    if (!_playing || !isActiveAndEnabled()) return;
    const AnimationClip* clip = _clip.get();
    if (!clip) {
        Stop();
        return;
    }
    _time += deltaTime > 0 ? deltaTime : 0;
    const float length = clip->length();
    if (Loops() || _time < length) {
        Sample();
        return;
    }
    // The time is rewound for the next Play, yet the object is left in the clip's final pose.
    _playing = false;
    _time = 0;
    SampleAt(length);
}

}  // namespace Engine
