// AudioPlayInfo: one started play: the source, the clip it was given and the game time at which
// the play ends. It stays valid after the source moves on to another clip: it then simply reads
// as no longer playing, and Stop leaves the other clip alone.
//
//   AudioPlayInfo info = AudioManager::PlaySFX("Sounds/Pop_01");
//   if (info.IsPlaying()) info.Stop();
#pragma once

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Quillfern::Core::Audio {

class AudioPlayInfo {
public:
    static constexpr float FOREVER = std::numeric_limits<float>::max();

    AudioPlayInfo() = default;
    // The play the source has just started (its current clip), ending at `finishAt` game time.
    AudioPlayInfo(Engine::AudioSource* source, float finishAt);

    Engine::AudioSource* Source() const { return _source.get(); }
    Engine::AudioClip* Clip() const { return _clip.get(); }
    float FinishAt() const { return _finishAt; }
    // True for a play that started (an empty info is what a play that did not start returns).
    bool IsValid() const { return static_cast<bool>(_source); }

    bool IsPlaying() const;
    void Stop();

    // The same play: same source, clip and end time.
    bool operator==(const AudioPlayInfo& other) const;

private:
    Engine::Ref<Engine::AudioSource> _source;
    Engine::Ref<Engine::AudioClip> _clip;
    float _finishAt = 0;
};

}  // namespace Quillfern::Core::Audio
