// SoundTriggerEvent: the slime's gulp. The slime's eat animations call PlayEatSound with the part
// of the body that ate, through an animation event on the animator's object naming the part:
//   {"time": 0, "functionName": "PlayEatSound", "stringParameter": "Mouth"}
// Only the mouth gulps, at most once per 0.1 s of game time, and each gulp is pitched a step
// higher than the last (0.95 .. 1.5, then around again) so a feeding frenzy sounds like one.
//
//   _soundTrigger->Play();                                    // play start
//   _soundTrigger->PlayEatSound(Ingame::Unit::EBodyPartType::Mouth);  // from the eat animation
//   _soundTrigger->Stop();                                    // before the boss-fight throws
#pragma once

#include "engine/animation/AnimationEventHandler.h"
#include "game/unit/Unit.h"
#include "studio/util/BehaviourBase.h"

namespace Slime {

class SoundTriggerEvent : public Quillfern::Util::BehaviourBase, public Engine::AnimationEventHandler {
public:
    static constexpr float MAX_PITCH = 1.5f;
    static constexpr float DELAY_TIME = 3;
    static constexpr float PLAY_INTERVAL = 0.1f;

    static constexpr float PITCH_MIN = 0.95f;
    static constexpr float PITCH_STEP = 0.05f;
    static constexpr float EAT_SOUND_VOLUME = 0.35f;

    void Play() { _isPlaying = true; }
    void Stop() { _isPlaying = false; }
    // A gulp when playing, `bodyPartType` is the mouth and the last gulp is PLAY_INTERVAL old.
    void PlayEatSound(Ingame::Unit::EBodyPartType bodyPartType);
    // "PlayEatSound" with the body part's name as its string parameter; an unknown name is
    // logged and plays nothing.
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;
    bool IsPlaying() const { return _isPlaying; }
    float SoundPitch() const { return _soundPitch; }
    void SetDelayTime(float delayTime) { _delayTime = delayTime; }

    template <class A>
    void Serialize(A& a) {
        a.Field("_delayTime", _delayTime);
    }

private:
    bool _isPlaying = false;
    float _soundPitch = 0.95f;
    float _delayTime = 0;
    float _nextPlayableAt = 0;
};

}  // namespace Slime
