/*
 * Moves a timeline's clock and writes what it shows at that time onto the scene. Advance steps
 * _time, handles the end of the timeline and calls Evaluate, which samples the animation tracks
 * into _pose, applies it and then switches the objects of the activation tracks. _dirty marks a
 * time that has not been shown yet. _tracksBound says whether the targets cached by BindTracks
 * still hold, so code that changes the bindings must clear it.
 */
#include "engine/animation/PlayableDirector.h"

#include <cmath>

#include "engine/animation/AnimationModule.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Engine {

void PlayableDirector::OnEnable() {
    if (AnimationModule* module = AnimationModule::Find())
        module->Register(*this);
    else
        Debug::LogError("[PlayableDirector] '" + name() + "': this engine instance has no animation module.");
    // _autoPlayed lets this happen once, so disabling and re-enabling does not restart a play that
    // was stopped.
    if (_playOnAwake && !_autoPlayed) {
        _autoPlayed = true;
        Play();
    }
}

void PlayableDirector::OnDisable() {
    if (AnimationModule* module = AnimationModule::Find()) module->Unregister(*this);
}

void PlayableDirector::SetPlayableAsset(TimelineAsset* asset) {
    // Stopping comes first, so handlers of stopped still see the old asset.
    Stop();
    _playableAsset = Ref<TimelineAsset>(asset);
    _tracksBound = false;
}

double PlayableDirector::duration() const {
    const TimelineAsset* asset = _playableAsset.get();
    return asset ? asset->duration() : 0;
}

void PlayableDirector::SetTime(double seconds) {
    _time = seconds < 0 ? 0 : seconds;
    _dirty = true;
}

// A null target is stored as a binding too: TrackTarget then returns null and the track is
// skipped, without falling back to its path.
void PlayableDirector::SetGenericBinding(std::string_view trackName, GameObject* target) {
    _tracksBound = false;
    for (TimelineBinding& b : _bindings)
        if (b.track == trackName) {
            b.target = Ref<GameObject>(target);
            return;
        }
    _bindings.push_back({std::string(trackName), Ref<GameObject>(target)});
}

GameObject* PlayableDirector::GetGenericBinding(std::string_view trackName) const {
    for (const TimelineBinding& b : _bindings)
        if (b.track == trackName) return b.target.get();
    return nullptr;
}

void PlayableDirector::Play() {
    if (!_playableAsset) return;
    if (!_active) {
        _active = true;
        // A Pause before the next Advance still gets the starting pose shown, because a paused
        // director evaluates only when dirty.
        _dirty = true;
    }
    if (_state == PlayState::Playing) return;
    _state = PlayState::Playing;
    played.Invoke(*this);
}

void PlayableDirector::Pause() {
    if (!_active || _state == PlayState::Paused) return;
    _state = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (_active && _state == PlayState::Paused) Play();
}

void PlayableDirector::Stop() {
    if (!_active) return;
    _active = false;
    _state = PlayState::Paused;
    _time = _initialTime;
    // The time just reset must not be written to the objects. The event follows last, so a handler
    // that calls Play again does not have its state overwritten.
    _dirty = false;
    stopped.Invoke(*this);
}

GameObject* PlayableDirector::TrackTarget(const TimelineTrack& track) const {
    for (const TimelineBinding& b : _bindings)
        if (b.track == track.name) return b.target.get();
    if (track.path.empty()) return &gameObject();
    Transform* t = transform().Find(track.path);
    return t ? &t->gameObject() : nullptr;
}

void PlayableDirector::BindTracks() {
    _tracksBound = true;
    _boundAsset = _playableAsset;
    _tracks.clear();
    const TimelineAsset* asset = _playableAsset.get();
    if (!asset) return;
    for (const TimelineTrack& track : asset->tracks) {
        TrackCache cache;
        GameObject* target = TrackTarget(track);
        cache.target = Ref<GameObject>(target);
        for (const TimelineClip& clip : track.clips) {
            const AnimationClip* animation = clip.clip.get();
            // Each clip gets an entry, empty when there is nothing to sample, because Evaluate
            // indexes this list by the clip's position in its track.
            cache.clipBindings.push_back(target && animation && track.type == TimelineTrackType::Animation
                                             ? animation->Bind(*target)
                                             : std::vector<Ref<GameObject>>{});
        }
        _tracks.push_back(std::move(cache));
    }
}

void PlayableDirector::Evaluate() {
    const TimelineAsset* asset = _playableAsset.get();
    if (!asset) return;
    if (!_tracksBound || !(_boundAsset == _playableAsset)) BindTracks();
    _dirty = false;
    const double t = _time;
    const double end = asset->duration();
    std::vector<std::pair<Ref<GameObject>, bool>> activations;
    for (size_t i = 0; i < asset->tracks.size() && i < _tracks.size(); ++i) {
        const TimelineTrack& track = asset->tracks[i];
        GameObject* target = _tracks[i].target.get();
        if (track.muted || !target) continue;
        if (track.type == TimelineTrackType::Activation) {
            bool active = false;
            // The end is exclusive except at the timeline's own end: with a duration of 3, a clip
            // from 1 to 2.5 is off at 2.5, while one from 1 to 3 is still on at 3.
            for (const TimelineClip& clip : track.clips)
                active = active || (clip.start <= t && (t < clip.end() || (t >= end && clip.end() >= end)));
            activations.emplace_back(Ref<GameObject>(target), active);
            continue;
        }
        const TimelineClip* playing = nullptr;
        size_t playingIndex = 0;
        for (size_t c = 0; c < track.clips.size(); ++c) {
            const TimelineClip& clip = track.clips[c];
            // The latest start wins, and on equal starts the clip listed later does.
            if (clip.start <= t && clip.clip && (!playing || clip.start >= playing->start)) {
                playing = &clip;
                playingIndex = c;
            }
        }
        if (!playing) continue;
        const AnimationClip& animation = *playing->clip;
        // A clip from 2 to 5 with speed 2 and clipIn 0.5 gives (4 - 2) * 2 + 0.5 = 4.5 at time 4;
        // if its animation loops with length 2, that wraps to 0.5.
        double local = (std::min(t, playing->end()) - playing->start) * playing->speed + playing->clipIn;
        const double length = animation.length();
        if (animation.loop() && length > 0) local = std::fmod(local, length);
        animation.Sample(static_cast<float>(local), _tracks[i].clipBindings[playingIndex], _pose, 1);
    }
    _pose.Apply();
    // Switching waits until the loop above is done with its references into the asset and _tracks.
    // Each target is looked up again in case an earlier switch destroyed it.
    for (const auto& [target, active] : activations)
        if (GameObject* go = target.get(); go && go->activeSelf() != active) go->SetActive(active);
}

void PlayableDirector::Advance(double deltaTime) {
    if (!_active || !isActiveAndEnabled()) return;
    if (_state != PlayState::Playing) {
        if (_dirty) Evaluate();
        return;
    }
    const double end = duration();
    _time += deltaTime > 0 ? deltaTime : 0;
    if (_time >= end) {
        switch (_extrapolationMode) {
            case DirectorWrapMode::Hold: _time = end; break;
            // The overshoot is kept: 3.2 in a timeline of 3 becomes 0.2. An empty timeline has no
            // length to divide by and stays at 0.
            case DirectorWrapMode::Loop: _time = end > 0 ? std::fmod(_time, end) : 0; break;
            case DirectorWrapMode::None: {
                _time = end;
                // Evaluate can switch objects on and off, which may end in this director being
                // destroyed, so Stop runs only if the reference still holds.
                const Ref<PlayableDirector> self(this);
                Evaluate();
                if (self) Stop();
                return;
            }
        }
    }
    Evaluate();
}

}  // namespace Engine
