// ClipInfo: a cached clip, how often it was started (its priority when the cache is trimmed) and
// the sources playing it right now (its chain), so that a clip in use is never evicted.
#pragma once

#include <list>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Quillfern::Core::Audio {

class ClipInfo {
public:
    ClipInfo(std::string path, Engine::AudioClip* clip);

    const std::string& Path() const { return _path; }
    Engine::AudioClip* Clip() const { return _clip.get(); }
    unsigned int Priority() const { return _priority; }

    // Drops the sources that are gone, stopped or now hold another clip; true when one is left.
    bool HasValidChain();
    // Notes that `source` has started this clip.
    void Chain(Engine::AudioSource* source);

private:
    std::string _path;
    Engine::Ref<Engine::AudioClip> _clip;
    unsigned int _priority = 0;
    std::list<Engine::Ref<Engine::AudioSource>> _chain;
};

}  // namespace Quillfern::Core::Audio
