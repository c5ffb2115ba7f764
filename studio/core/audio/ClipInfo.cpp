/*
 * The chain is cleaned lazily: a source that stops or changes clip stays listed until
 * HasValidChain next runs, either on a query or at the start of Chain.
 */
#include "studio/core/audio/ClipInfo.h"

#include <utility>

#include "engine/core/Debug.h"

namespace Quillfern::Core::Audio {

ClipInfo::ClipInfo(std::string path, Engine::AudioClip* clip) : _path(std::move(path)), _clip(clip) {}

bool ClipInfo::HasValidChain() {
    Engine::AudioClip* clip = _clip.get();
    _chain.remove_if([clip](const Engine::Ref<Engine::AudioSource>& ref) {
        Engine::AudioSource* source = ref.get();
        return !source || !clip || !source->isPlaying() || source->clip() != clip;
    });
    return !_chain.empty();
}

void ClipInfo::Chain(Engine::AudioSource* source) {
    if (!source) {
        Engine::Debug::LogError("[ClipInfo - Chain] AudioSource is null !");
        return;
    }
    HasValidChain();
    // A source restarting the same clip is listed once, while the priority still counts both
    // starts.
    _chain.remove(Engine::Ref<Engine::AudioSource>(source));
    _chain.emplace_back(source);
    ++_priority;
}

}  // namespace Quillfern::Core::Audio
