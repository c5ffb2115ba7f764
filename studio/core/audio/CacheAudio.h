// CacheAudio: the audio manager's clips by asset path. When a new clip would make the cache hold
// more than `autoClearCondition` clips, it is first trimmed to `autoClearTargetCount`: the least
// played clips that nothing is playing go first, a clip in use is never dropped.
//
//   CacheAudio cache(64, 32);
//   if (ClipInfo* info = cache.GetClipInfo("Sounds/Pop_01")) source->SetClip(info->Clip());
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "studio/core/audio/ClipInfo.h"

namespace Quillfern::Core::Audio {

class CacheAudio {
public:
    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    // Caches the clip of `path` (asking it to decode its samples when `preloadData` is set); false,
    // with a logged warning, when there is no such clip.
    bool Cache(std::string_view path, bool preloadData);
    // The cached entry of `path`, cached on demand; nullptr, with a logged warning, when the clip
    // cannot be had. The pointer is good until the cache is next changed.
    ClipInfo* GetClipInfo(std::string_view path);
    // The entry holding `clip`, if it was cached.
    ClipInfo* FindByClip(const Engine::AudioClip* clip);

    // Evicts, least played first, the clips not in use until at most `targetRemainingCount` remain.
    void ClearBasedOnPriority(int targetRemainingCount);
    void ClearAll() { _dict.clear(); }

    std::size_t Count() const { return _dict.size(); }
    bool Contains(std::string_view path) const { return _dict.find(path) != _dict.end(); }

private:
    // The entry of `path`, added when its clip can be loaded; nullptr otherwise (nothing logged).
    ClipInfo* Add(std::string_view path);

    std::map<std::string, std::unique_ptr<ClipInfo>, std::less<>> _dict;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

}  // namespace Quillfern::Core::Audio
