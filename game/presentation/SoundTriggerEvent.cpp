/*
 * Turns eat animation events into gulps. OnAnimationEvent reads the body part from the event, and
 * PlayEatSound filters by state, part and time before it steps the pitch and plays.
 */
#include "game/presentation/SoundTriggerEvent.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/presentation/AudioUtil.h"

namespace Slime {

bool SoundTriggerEvent::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.functionName != "PlayEatSound") return false;
    Ingame::Unit::EBodyPartType part{};
    if (!Parse(event.stringParameter, part)) {
        Engine::Debug::LogError("[SoundTriggerEvent] PlayEatSound on state '" + event.animatorStateInfo.name +
                                "' names no body part: '" + event.stringParameter + "'.");
        // The event was meant for this handler, so it counts as handled despite the bad name.
        return true;
    }
    PlayEatSound(part);
    return true;
}

void SoundTriggerEvent::PlayEatSound(Ingame::Unit::EBodyPartType bodyPartType) {
    if (!_isPlaying || bodyPartType != Ingame::Unit::EBodyPartType::Mouth) return;
    const float now = Engine::Time::time();
    if (now < _nextPlayableAt) return;

    float pitch = 1;
    // From 0.95 the first gulp plays at 1.0, then 1.05 and so on to 1.5, after which it returns to
    // 0.95. A _delayTime of 3 or more keeps the pitch at 1.
    if (_delayTime < DELAY_TIME) {
        // Kept on the 0.05 grid: summed floats would creep just under MAX_PITCH and overshoot it.
        pitch = _soundPitch < MAX_PITCH - PITCH_STEP / 2 ? std::round((_soundPitch + PITCH_STEP) / PITCH_STEP) * PITCH_STEP
                                                         : PITCH_MIN;
    }
    _soundPitch = pitch;
    AudioUtil::PlaySFX(AudioUtil::ESFXType::EatSound, EAT_SOUND_VOLUME, pitch, false);
    _nextPlayableAt = now + PLAY_INTERVAL;
}

}  // namespace Slime
