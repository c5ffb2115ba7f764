/*
 * Clips are loaded on demand and held by path; Cache and GetClipInfo reuse an entry only while its
 * clip is alive, and otherwise go through Add, which makes room before inserting. Room is made by
 * ranking entries on current use and start count, both kept by ClipInfo, so the Chain calls made
 * on the entries decide what survives.
 */
#include "studio/core/audio/CacheAudio.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace Quillfern::Core::Audio {

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(autoClearCondition), _autoClearTargetCount(autoClearTargetCount) {}

bool CacheAudio::Cache(std::string_view path, bool preloadData) {
    ClipInfo* info = nullptr;
    if (auto it = _dict.find(path); it != _dict.end() && it->second->Clip()) {
        info = it->second.get();
    } else {
        info = Add(path);
        if (!info) {
            Engine::Debug::LogWarning("[CacheAudio - OnPreloadAudio] Clip(" + std::string(path) + ") is null !");
            return false;
        }
    }
    if (preloadData) info->Clip()->LoadAudioData();
    return true;
}

ClipInfo* CacheAudio::GetClipInfo(std::string_view path) {
    if (auto it = _dict.find(path); it != _dict.end() && it->second->Clip()) return it->second.get();
    ClipInfo* info = Add(path);
    if (!info) Engine::Debug::LogWarning("[CacheAudio - GetClipInfo] Clip(" + std::string(path) + ") is null !");
    return info;
}

ClipInfo* CacheAudio::FindByClip(const Engine::AudioClip* clip) {
    if (!clip) return nullptr;
    for (auto& [path, info] : _dict)
        if (info->Clip() == clip) return info.get();
    return nullptr;
}

ClipInfo* CacheAudio::Add(std::string_view path) {
    // An entry whose clip was unloaded elsewhere is loaded afresh.
    _dict.erase(std::string(path));
    if (path.empty()) return nullptr;
    Engine::AudioClip* clip = Engine::Resources::Load<Engine::AudioClip>(path);
    if (!clip) return nullptr;
    // Trimming runs before the insert, so the new clip, with priority 0 and no chain, cannot be
    // evicted at once. With limits 64 and 32 and nothing in use, a 65th clip takes the size from
    // 64 to 32 and then to 33.
    if (static_cast<int>(_dict.size()) >= _autoClearCondition) ClearBasedOnPriority(_autoClearTargetCount);
    auto info = std::make_unique<ClipInfo>(std::string(path), clip);
    ClipInfo* added = info.get();
    _dict.emplace(std::string(path), std::move(info));
    return added;
}

void CacheAudio::ClearBasedOnPriority(int targetRemainingCount) {
    // A negative target is raised to 0, because converting it to unsigned would give a huge number
    // and nothing would be evicted.
    const std::size_t target = static_cast<std::size_t>(std::max(targetRemainingCount, 0));
    if (_dict.size() <= target) return;
    struct Entry {
        ClipInfo* info;
        bool inUse;
    };
    std::vector<Entry> entries;
    entries.reserve(_dict.size());
    // Use is sampled once per entry, so the sort compares fixed values and HasValidChain, which
    // alters the chain, stays out of the comparator.
    for (auto& [path, info] : _dict) entries.push_back({info.get(), info->HasValidChain()});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.inUse != b.inUse) return a.inUse;
        return a.info->Priority() > b.info->Priority();
    });
    std::vector<std::string> evicted;
    std::size_t remaining = entries.size();
    for (auto it = entries.rbegin(); it != entries.rend() && remaining > target; ++it) {
        // Entries in use are sorted to the front, so the first one met from the back means no
        // evictable clip is left. With five entries, three in use and a target of 2, two go and
        // three remain.
        if (it->inUse) break;
        evicted.push_back(it->info->Path());
        --remaining;
    }
    for (const std::string& path : evicted) _dict.erase(path);
}

}  // namespace Quillfern::Core::Audio
