/*
 * Picks a clip, then plays it with the asset's volume and a random pitch, each multiplied by the
 * caller's factor.
 */
#include "game/presentation/AudioFX.h"

#include "engine/core/Random.h"
#include "studio/core/audio/AudioManager.h"

namespace Slime {

int AudioFX::ChooseIndex() const {
    const int count = static_cast<int>(_clips.size());
    if (count == 0) return -1;
    if (count == 1) return 0;
    if (!_passLastPlayedAudio) return Engine::Random::Range(0, count);
    // Last index 1 gives 0; last index 0 or -1 (nothing played yet) gives 1.
    if (count == 2) return _lastPlayedIndex == 1 ? 0 : 1;
    int index = Engine::Random::Range(0, count);
    while (index == _lastPlayedIndex) index = Engine::Random::Range(0, count);
    return index;
}

void AudioFX::Play(float volume, float pitch) {
    const int index = ChooseIndex();
    if (index < 0) return;
    Engine::AudioClip* clip = _clips[static_cast<std::size_t>(index)].get();
    if (!clip) return;
    // Set only once a clip is found, so an empty slot does not count as played.
    _lastPlayedIndex = index;
    Quillfern::Core::Audio::AudioManager::PlaySFX(clip, _volume * volume, Engine::Random::Range(_pitchMin, _pitchMax) * pitch);
}

}  // namespace Slime
