// AudioPlayList: the plays the audio manager started, filed by the key they were started under,
// so that everything one owner started can be stopped together. Plays that have ended are
// dropped whenever a new one is filed.
#pragma once

#include <cstddef>
#include <list>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "studio/core/audio/AudioPlayInfo.h"

namespace Quillfern::Core::Audio {

class AudioPlayList {
public:
    void Add(const Engine::Object* key, const AudioPlayInfo& info);
    void StopAll();
    void StopKey(const Engine::Object* key);
    void Stop(const AudioPlayInfo& info);
    // The plays filed under `key` that are still playing.
    std::size_t PlayingCount(const Engine::Object* key) const;

private:
    using Plays = std::list<AudioPlayInfo>;
    Plays* Find(const Engine::Object* key);
    void Prune();

    std::vector<std::pair<Engine::Ref<const Engine::Object>, Plays>> _dict;
};

}  // namespace Quillfern::Core::Audio
