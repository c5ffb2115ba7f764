// PlayableDirector: the timeline player. It plays a TimelineAsset on its object's tree:
//   Play()    starts (from the current time, initialTime after a stop) or resumes; raises played
//   Pause()   holds the current time (the pose stays evaluated); raises paused
//   Resume()  continues a paused play
//   Stop()    ends the play: time back to initialTime, objects left as they are; raises stopped
//   SetTime() moves the time; a player that is playing or paused shows it at the next frame
//             (Evaluate() shows it at once)
// At the end of the timeline, extrapolation Hold keeps playing on the last frame (time stays at
// the duration), Loop starts over, None shows the last frame and stops. The animation module
// advances it while it is enabled on an active object; disabling holds it where it is and
// re-enabling continues. playOnAwake plays it when it is first enabled.
//   {"type": "PlayableDirector", "playableAsset": "@Timelines/Intro", "playOnAwake": false,
//    "extrapolationMode": "Hold", "bindings": [{"track": "Camera", "target": "IntroCam"}]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationPose.h"
#include "engine/animation/DirectorUpdateMode.h"
#include "engine/animation/DirectorWrapMode.h"
#include "engine/animation/PlayState.h"
#include "engine/core/RegisteredList.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/animation/TimelineBinding.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {

class PlayableDirector : public Component {
public:
    TimelineAsset* playableAsset() const { return _playableAsset.get(); }
    // Stops the current play.
    void SetPlayableAsset(TimelineAsset* asset);
    double time() const { return _time; }
    void SetTime(double seconds);
    double duration() const;
    double initialTime() const { return _initialTime; }
    void SetInitialTime(double seconds) { _initialTime = seconds < 0 ? 0 : seconds; }
    PlayState state() const { return _state; }
    DirectorWrapMode extrapolationMode() const { return _extrapolationMode; }
    void SetExtrapolationMode(DirectorWrapMode mode) { _extrapolationMode = mode; }
    DirectorUpdateMode timeUpdateMode() const { return _timeUpdateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { _timeUpdateMode = mode; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }

    void SetGenericBinding(std::string_view trackName, GameObject* target);
    GameObject* GetGenericBinding(std::string_view trackName) const;

    void Play();
    void Pause();
    void Resume();
    void Stop();
    // Writes the timeline's values at the current time now.
    void Evaluate();
    // Moves a playing timeline on by deltaTime seconds and writes its values; shows a paused
    // timeline whose time was set.
    void Advance(double deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("playableAsset", _playableAsset);
        a.Field("playOnAwake", _playOnAwake);
        a.Field("extrapolationMode", _extrapolationMode);
        a.Field("timeUpdateMode", _timeUpdateMode);
        a.Field("initialTime", _initialTime);
        a.Field("bindings", _bindings);
    }

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;

private:
    friend class RegisteredList<PlayableDirector>;
    struct TrackCache {
        Ref<GameObject> target;
        std::vector<std::vector<Ref<GameObject>>> clipBindings;
    };
    void BindTracks();
    GameObject* TrackTarget(const TimelineTrack& track) const;

    Ref<TimelineAsset> _playableAsset;
    bool _playOnAwake = true;
    DirectorWrapMode _extrapolationMode = DirectorWrapMode::Hold;
    DirectorUpdateMode _timeUpdateMode = DirectorUpdateMode::GameTime;
    double _initialTime = 0;
    std::vector<TimelineBinding> _bindings;

    double _time = 0;
    PlayState _state = PlayState::Paused;
    bool _active = false;     // played and not stopped since
    bool _dirty = false;      // the time moved without being shown
    bool _autoPlayed = false;
    Ref<TimelineAsset> _boundAsset;
    bool _tracksBound = false;
    std::vector<TrackCache> _tracks;
    AnimationPose _pose;
    int _moduleSlot = -1;
};

}  // namespace Engine
