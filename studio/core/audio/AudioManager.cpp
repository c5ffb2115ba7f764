/*
 * Static calls fetch the one manager, resolve a clip through the cache, and hand it to StartBGM or
 * StartSFX, which choose and set up a source. Both end in Start, which plays the source and files
 * the play in _playList under a key, so it can later be stopped singly, by key or with all others.
 * Single tracks and music lists share the _bgm source, so each new music request first ends a
 * running list. Music lists and listener following run as routines, whose handles are kept so that
 * a new request can replace the old one. Mute lives in PlayerPrefs and is mirrored onto the
 * sources.
 */
#include "studio/core/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/RoutineWait.h"

namespace Quillfern::Core::Audio {

// The arguments count only for the call that creates the manager. If Instance has already built
// one with the defaults, the sizes given here are ignored, so call this before any other audio
// call.
void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    Slot& slot = Engine::Runtime::Current().Services().Get<Slot>();
    if (slot.instance) return;
    slot.instance = Create(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
}

AudioManager& AudioManager::Instance() {
    Slot& slot = Engine::Runtime::Current().Services().Get<Slot>();
    if (!slot.instance)
        slot.instance = Create(DEFAULT_SFX_POOLING_COUNT, DEFAULT_AUTO_CLEAR_CONDITION, DEFAULT_AUTO_CLEAR_TARGET_COUNT);
    return *slot.instance;
}

// Builds the object tree first and applies the mute settings last, because ApplyMute walks _bgm
// and _sfxPool and would miss a source added after it.
AudioManager* AudioManager::Create(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    Engine::GameObject* root = Engine::GameObject::Create("AudioManager");
    Engine::Object::DontDestroyOnLoad(root);
    auto* manager = root->AddComponent<AudioManager>();

    Engine::GameObject* listener = Engine::GameObject::Create("Listener", &root->transform());
    manager->_listener = listener->AddComponent<Engine::AudioListener>();

    Engine::GameObject* bgm = Engine::GameObject::Create("BGM", &root->transform());
    auto* bgmSource = bgm->AddComponent<Engine::AudioSource>();
    bgmSource->SetPlayOnAwake(false);
    bgmSource->SetSpatialBlend(0);
    bgmSource->SetPriority(200);
    manager->_bgm = bgmSource;

    Engine::GameObject* pool = Engine::GameObject::Create("SFXPool", &root->transform());
    for (int i = 0; i < sfxPoolingCount; ++i) {
        // The index is padded to two digits: 7 gives "SFX_07", 63 gives "SFX_63".
        Engine::GameObject* child = Engine::GameObject::Create(Engine::NumberFormat::Format("SFX_{0:00}", i), &pool->transform());
        auto* source = child->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        manager->_sfxPool.emplace_back(source);
    }

    // Replaces the member built with the default limits. This has to come before the first clip is
    // cached, since the whole cache object is exchanged.
    manager->_cachedAudio = Audio::CacheAudio(autoClearCondition, autoClearTargetCount);
    manager->ApplyMute();
    return manager;
}

namespace {

// A key that was never written reads as 0, so sound is on until the player mutes it.
bool ReadMute(const char* key) { return Engine::PlayerPrefs::GetInt(key, 0) == 1; }

void WriteMute(const char* key, bool mute) {
    Engine::PlayerPrefs::SetInt(key, mute ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

}  // namespace

// Copies the stored settings onto freshly made sources. Later changes go through SetIsMuteBGM and
// SetIsMuteSFX, which update the store and the sources together.
void AudioManager::ApplyMute() {
    MuteBGMSource(ReadMute(KEY_MUTE_BGM));
    MuteSFXSources(ReadMute(KEY_MUTE_SFX));
}

void AudioManager::MuteBGMSource(bool mute) {
    if (_bgm) _bgm->SetMute(mute);
}

// Idle sources are muted as well. Set does not touch the mute flag, so an effect started later on
// any pool source still obeys the setting.
void AudioManager::MuteSFXSources(bool mute) {
    for (const auto& source : _sfxPool)
        if (source) source->SetMute(mute);
}

// ---- Settings --------------------------------------------------------------------------------------

bool AudioManager::IsMuteBGM() {
    // Called only so that the manager exists afterwards; the answer itself comes from the
    // preference store.
    Instance();
    return ReadMute(KEY_MUTE_BGM);
}

void AudioManager::SetIsMuteBGM(bool mute) {
    AudioManager& self = Instance();
    WriteMute(KEY_MUTE_BGM, mute);
    self.MuteBGMSource(mute);
}

bool AudioManager::IsMuteSFX() {
    Instance();
    return ReadMute(KEY_MUTE_SFX);
}

void AudioManager::SetIsMuteSFX(bool mute) {
    AudioManager& self = Instance();
    WriteMute(KEY_MUTE_SFX, mute);
    self.MuteSFXSources(mute);
}

bool AudioManager::IsPlayingBGM() {
    AudioManager& self = Instance();
    return self._bgm && self._bgm->isPlaying();
}

// ---- Clip cache ------------------------------------------------------------------------------------

bool AudioManager::CacheAudio(std::string_view resourcePath, bool preloadData) {
    return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All() {
    AudioManager& self = Instance();
    // The list routine goes first: it waits for the music source to fall silent, so if it were
    // still running after the stop below it would start its next entry and ask the cache for a
    // clip again.
    self.StopBGMListRoutine();
    self._playList.StopAll();
    self._cachedAudio.ClearAll();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio.ClearBasedOnPriority(targetRemaingCount);
}

// ---- Music -----------------------------------------------------------------------------------------

float AudioManager::FinishAt(const Engine::AudioSource& source, float delay) const {
    // A looping source has no end time. Otherwise the result is now plus clip length plus delay:
    // at time 10, a 3 second clip with a delay of 0.5 gives 13.5. A negative delay counts as 0.
    if (source.loop()) return AudioPlayInfo::FOREVER;
    const Engine::AudioClip* clip = source.clip();
    return Engine::Time::time() + (clip ? clip->length() : 0) + std::max(delay, 0.f);
}

// Sources are reused, so all four values are written each time; otherwise a loop flag or pitch
// from the previous play would carry over.
void AudioManager::Set(Engine::AudioSource& source, Engine::AudioClip* clip, float volume, float pitch, bool loop) {
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetLoop(loop);
}

// The source must already be set up, because FinishAt reads its loop flag and clip. info may be
// null for a clip played without a cache entry; the play is still filed, just not chained to an
// entry.
AudioPlayInfo AudioManager::Start(Engine::AudioSource& source, const Engine::Object* key, ClipInfo* info, float delay) {
    if (delay > 0)
        source.PlayDelayed(delay);
    else
        source.Play();
    if (info) info->Chain(&source);
    AudioPlayInfo play(&source, FinishAt(source, delay));
    _playList.Add(key, play);
    return play;
}

void AudioManager::StopBGMListRoutine() {
    // A list that has played out no longer owns the music source.
    if (!_coBGMList || !Engine::Runtime::Current().Routines().IsRunning(_coBGMList)) return;
    // Reached only while a list is running. Without the check above, the handle of a finished list
    // would make a later PlayBGM stop a single track, even one it was meant to leave playing.
    StopRoutine(_coBGMList);
    _coBGMList = {};
    if (_bgm) _bgm->Stop();
}

// Returns an empty play when there is no clip or source, or when this clip is already playing and
// force is false. In that last case the track runs on untouched, and the new volume, pitch, loop
// and delay are not applied.
AudioPlayInfo AudioManager::StartBGM(Engine::AudioClip* clip, ClipInfo* info, float volume, float pitch, bool loop,
                                     float delay, bool force) {
    Engine::AudioSource* source = _bgm.get();
    if (!clip || !source) return {};
    if (source->isPlaying() && source->clip() == clip && !force) return {};
    source->Stop();
    Set(*source, clip, volume, pitch, loop);
    // Filed under the manager itself, the same key that effects without a key get.
    return Start(*source, this, info, delay);
}

AudioPlayInfo AudioManager::PlayBGM(std::string_view resourcePath, float volume, float pitch, bool loop, float delay, bool force) {
    AudioManager& self = Instance();
    // Ending a running list also stops the source, so a clip the list was playing starts afresh
    // here even without force.
    self.StopBGMListRoutine();
    ClipInfo* info = self._cachedAudio.GetClipInfo(resourcePath);
    return self.StartBGM(info ? info->Clip() : nullptr, info, volume, pitch, loop, delay, force);
}

AudioPlayInfo AudioManager::PlayBGM(Engine::AudioClip* clip, float volume, float pitch, bool loop, float delay, bool force) {
    AudioManager& self = Instance();
    self.StopBGMListRoutine();
    return self.StartBGM(clip, self._cachedAudio.FindByClip(clip), volume, pitch, loop, delay, force);
}

AudioPlayInfo AudioManager::PlayBGMList(std::vector<std::string> resourcePath, float volume, float pitch, bool loop) {
    AudioManager& self = Instance();
    self.StopBGMListRoutine();
    // Cleared first so that a list in which nothing starts returns an empty play. The routine
    // fills the field in, and it is read right after StartRoutine, so the result relies on the
    // first clip starting before the routine's first wait.
    self._bgmListFirstPlay = {};
    self._coBGMList = self.StartRoutine(self.Co_PlayBGMList_(std::move(resourcePath), volume, pitch, loop));
    return std::exchange(self._bgmListFirstPlay, {});
}

void AudioManager::StopBGMList() { Instance().StopBGMListRoutine(); }

// The paths are taken by value because the routine outlives the call that started it. Empty paths
// and those the cache cannot load are dropped up front, and a list with nothing left ends at once.
Engine::Routine AudioManager::Co_PlayBGMList_(std::vector<std::string> paths, float volume, float pitch, bool loop) {
    std::vector<std::string> playable;
    for (std::string& path : paths)
        if (!path.empty() && _cachedAudio.Cache(path, false)) playable.push_back(std::move(path));
    if (playable.empty()) co_return;

    const std::size_t count = playable.size();
    std::size_t index = 0;
    std::size_t misses = 0;
    bool first = true;
    for (;;) {
        ClipInfo* info = _cachedAudio.GetClipInfo(playable[index]);
        // Loop is false because the routine does the stepping, and a looping clip would never fall
        // silent to let the next one start. Force is true so that the same clip twice in a row, or
        // a list of one, plays again.
        AudioPlayInfo play = StartBGM(info ? info->Clip() : nullptr, info, volume, pitch, false, 0, true);
        ++index;
        // Noted before index wraps, so the test at the bottom still knows the final entry was just
        // handled. With three entries, index becomes 3 after the third; a looping list goes back
        // to 0, any other ends once that clip is over.
        const bool last = index >= count;
        if (last && loop) {
            index = 0;
            misses = 0;
        }
        if (play.IsValid()) {
            if (first) _bgmListFirstPlay = play;
            first = false;
            // At least one frame per entry, so a clip of no length cannot spin the list.
            do {
                co_await Engine::RoutineWait::NextFrame();
            } while (_bgm && _bgm->isPlaying());
            // The wait also ends when the music source is gone, and then there is nothing left to
            // play on.
            if (!_bgm) co_return;
        } else if (++misses >= count) {
            co_return;
        }
        if (last && !loop) co_return;
    }
}

// ---- Effects ---------------------------------------------------------------------------------------

Engine::AudioSource* AudioManager::GetSource() {
    const int count = static_cast<int>(_sfxPool.size());
    // Searches from the source after the last one used, so reuse rotates through the pool. With
    // four sources and _lastPlayedIndex 2 the order is 3, 0, 1, 2; the initial -1 starts at 0. An
    // empty pool skips the loop and ends in the warning.
    for (int step = 1; step <= count; ++step) {
        const int index = ((_lastPlayedIndex + step) % count + count) % count;
        Engine::AudioSource* source = _sfxPool[static_cast<std::size_t>(index)].get();
        if (source && !source->isPlaying()) {
            _lastPlayedIndex = index;
            return source;
        }
    }
    Engine::Debug::LogWarning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

AudioPlayInfo AudioManager::StartSFX(const Engine::Object* key, Engine::AudioClip* clip, ClipInfo* info, float volume,
                                     float pitch, bool loop, float delay, const PlayOption3D& option3D) {
    // Tested before GetSource, so a missing clip neither takes a source nor moves the rotation on.
    if (!clip) return {};
    Engine::AudioSource* source = GetSource();
    if (!source) return {};
    // After the basic values, the 3D options are applied on every play as well. Empty options are
    // replaced by the defaults, so a pool source does not keep the positioning of its previous
    // effect.
    Set(*source, clip, volume, pitch, loop);
    (option3D == PlayOption3D::Empty() ? PlayOption3D::Default() : option3D).ApplyOption(*source);
    // A null key becomes the manager, matching StopAudio_TargetKey, which maps null the same way.
    return Start(*source, key ? key : this, info, delay);
}

AudioPlayInfo AudioManager::PlaySFX(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(static_cast<const Engine::Object*>(nullptr), resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(Engine::AudioClip* clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(static_cast<const Engine::Object*>(nullptr), clip, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const Engine::Object* key, std::string_view resourcePath, float volume, float pitch,
                                    bool loop, float delay, const PlayOption3D& option3D) {
    AudioManager& self = Instance();
    ClipInfo* info = self._cachedAudio.GetClipInfo(resourcePath);
    return self.StartSFX(key, info ? info->Clip() : nullptr, info, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const Engine::Object* key, Engine::AudioClip* clip, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
    AudioManager& self = Instance();
    // A clip passed directly is looked up in the cache, so a cached one is still linked to its
    // entry through Chain.
    return self.StartSFX(key, clip, self._cachedAudio.FindByClip(clip), volume, pitch, loop, delay, option3D);
}

void AudioManager::StopAudio_All() { Instance()._playList.StopAll(); }

void AudioManager::StopAudio_TargetKey(const Engine::Object* key) {
    AudioManager& self = Instance();
    // A null key stops everything filed under the manager: effects played without a key and also
    // the music.
    self._playList.StopKey(key ? key : &self);
}

void AudioManager::StopAudio_PlayInfo(const AudioPlayInfo& info) { Instance()._playList.Stop(info); }

// ---- Listener --------------------------------------------------------------------------------------

void AudioManager::SetListener_Position(const Engine::Vector3& worldPosition) {
    AudioManager& self = Instance();
    // While SetListener_AutoPositioning is following a target, this position lasts only until the
    // routine's next step.
    if (self._listener) self._listener->transform().SetPosition(worldPosition);
}

// Replaces any earlier follow, so two routines never compete for the listener. Passing null ends
// the following: the old routine is stopped and the new one logs a warning and finishes, leaving
// the listener where it was.
void AudioManager::SetListener_AutoPositioning(Engine::Transform* target) {
    AudioManager& self = Instance();
    if (self._coListener) self.StopRoutine(self._coListener);
    self._coListener = {};
    self._coListener = self.StartRoutine(self.Co_AutoPositioning_(Engine::Ref<Engine::Transform>(target)));
}

Engine::Routine AudioManager::Co_AutoPositioning_(Engine::Ref<Engine::Transform> target) {
    if (!_listener || !target) {
        Engine::Debug::LogWarning("[AudioManager - Co_AutoPositioning] Listener or target is null !");
        co_return;
    }
    // Both references are tested again after each wait, since either object may be destroyed
    // between frames.
    while (_listener && target) {
        _listener->transform().SetPosition(target->position());
        co_await Engine::RoutineWait::NextFrame();
    }
}

}  // namespace Quillfern::Core::Audio
