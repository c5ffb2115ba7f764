/*
 * Plays sit in a flat vector of key and list pairs, searched from the front by reference equality.
 * Prune sweeps ended plays and then the keys left empty; Add, StopKey and Stop run it, while
 * StopAll just clears. Ended plays can linger between sweeps, so PlayingCount tests each one
 * itself.
 */
#include "studio/core/audio/AudioPlayList.h"

#include <algorithm>

namespace Quillfern::Core::Audio {

// The pointer leads into _dict and is invalid after Prune or emplace_back, which can move or erase
// entries.
AudioPlayList::Plays* AudioPlayList::Find(const Engine::Object* key) {
    const Engine::Ref<const Engine::Object> ref(key);
    for (auto& [k, plays] : _dict)
        if (k == ref) return &plays;
    return nullptr;
}

void AudioPlayList::Prune() {
    for (auto& entry : _dict) entry.second.remove_if([](const AudioPlayInfo& info) { return !info.IsPlaying(); });
    std::erase_if(_dict, [](const auto& entry) { return entry.second.empty(); });
}

void AudioPlayList::Add(const Engine::Object* key, const AudioPlayInfo& info) {
    // Must come before Find, since sweeping afterwards could invalidate the pointer it returned.
    Prune();
    if (!info.IsValid()) return;
    if (Plays* plays = Find(key)) {
        plays->push_back(info);
        return;
    }
    _dict.emplace_back(Engine::Ref<const Engine::Object>(key), Plays{info});
}

void AudioPlayList::StopAll() {
    for (auto& entry : _dict)
        for (AudioPlayInfo& info : entry.second) info.Stop();
    _dict.clear();
}

void AudioPlayList::StopKey(const Engine::Object* key) {
    Plays* plays = Find(key);
    if (!plays) return;
    for (AudioPlayInfo& info : *plays) info.Stop();
    plays->clear();
    Prune();
}

void AudioPlayList::Stop(const AudioPlayInfo& info) {
    AudioPlayInfo copy = info;
    copy.Stop();
    // An info does not carry its key, so every list is searched. Equality ignores whether the play
    // is running, so the one just stopped still matches.
    for (auto& entry : _dict) entry.second.remove(info);
    Prune();
}

std::size_t AudioPlayList::PlayingCount(const Engine::Object* key) const {
    const Engine::Ref<const Engine::Object> ref(key);
    for (const auto& [k, plays] : _dict)
        if (k == ref)
            return static_cast<std::size_t>(std::count_if(plays.begin(), plays.end(), [](const AudioPlayInfo& i) { return i.IsPlaying(); }));
    return 0;
}

}  // namespace Quillfern::Core::Audio
