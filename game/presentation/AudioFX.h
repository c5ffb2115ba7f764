// AudioFX: a settings asset that plays one of several clips with a random pitch, so a sound that
// repeats often does not sound canned. With "_passLastPlayedAudio" the clip just played is not
// chosen again (when there is another).
//
//   content/Settings/FX/Footsteps.json: {"_clips": ["@Sounds/Pop_01", "@Sounds/Woosh_Cloth_01"],
//                                        "_pitchMin": 0.9, "_pitchMax": 1.1}
//   Resources::Load<AudioFX>("Settings/FX/Footsteps")->Play(1, 1);
#pragma once

#include <utility>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace Slime {

class AudioFX : public Engine::ScriptableObject {
public:
    void Play(float volume, float pitch);

    // The index Play would take next, drawn as Play draws it (-1 without clips).
    int ChooseIndex() const;
    int LastPlayedIndex() const { return _lastPlayedIndex; }

    const std::vector<Engine::Ref<Engine::AudioClip>>& Clips() const { return _clips; }
    void SetClips(std::vector<Engine::Ref<Engine::AudioClip>> clips) { _clips = std::move(clips); }
    bool PassLastPlayedAudio() const { return _passLastPlayedAudio; }
    void SetPassLastPlayedAudio(bool pass) { _passLastPlayedAudio = pass; }
    void SetVolume(float volume) { _volume = volume; }
    void SetPitchRange(float pitchMin, float pitchMax) {
        _pitchMin = pitchMin;
        _pitchMax = pitchMax;
    }

    template <class A>
    void Serialize(A& a) {
        a.Field("_clips", _clips);
        a.Field("_passLastPlayedAudio", _passLastPlayedAudio);
        a.Field("_volume", _volume);
        a.Field("_pitchMin", _pitchMin);
        a.Field("_pitchMax", _pitchMax);
    }

private:
    std::vector<Engine::Ref<Engine::AudioClip>> _clips;
    bool _passLastPlayedAudio = true;
    float _volume = 1;
    float _pitchMin = 1;
    float _pitchMax = 1;
    int _lastPlayedIndex = -1;
};

}  // namespace Slime
