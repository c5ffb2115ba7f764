// Animation: the legacy one-clip player. Play() starts the clip from the current time (0 unless
// set) and does nothing while it already plays; Stop() stops it and rewinds to 0, leaving the
// objects as they are. A clip that does not loop ends by writing its last frame, stopping and
// rewinding. The animation module advances it while it is enabled on an active object;
// disabling stops it.
//   {"type": "Animation", "clip": "@Animations/ExpUpShow", "playAutomatically": false, "wrapMode": "Once"}
#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorUpdateMode.h"
#include "engine/core/RegisteredList.h"
#include "engine/animation/WrapMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Animation : public Component {
public:
    AnimationClip* clip() const { return _clip.get(); }
    // Stops the current clip.
    void SetClip(AnimationClip* clip);
    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool value) { _playAutomatically = value; }
    WrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // False (nothing plays) without a clip.
    bool Play();
    void Stop();
    void Rewind() { _time = 0; }
    bool isPlaying() const { return _playing; }
    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds < 0 ? 0 : seconds; }
    // Writes the clip's values at the current time.
    void Sample();
    // Moves a playing clip on by deltaTime seconds and writes its values.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("clip", _clip);
        a.Field("playAutomatically", _playAutomatically);
        a.Field("wrapMode", _wrapMode);
        a.Field("updateMode", _updateMode);
    }

private:
    friend class RegisteredList<Animation>;
    bool Loops() const;
    void SampleAt(float seconds);

    Ref<AnimationClip> _clip;
    bool _playAutomatically = true;
    WrapMode _wrapMode = WrapMode::Default;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;

    bool _playing = false;
    float _time = 0;
    Ref<AnimationClip> _boundClip;
    std::vector<Ref<GameObject>> _bound;
    AnimationPose _pose;
    int _moduleSlot = -1;
};

}  // namespace Engine
