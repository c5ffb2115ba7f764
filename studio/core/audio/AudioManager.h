// AudioManager: the studio's music and sound-effect player. One persistent scene object
// "AudioManager" (it survives scene loads) holds the listener ("Listener"), one music source
// ("BGM") and a pool of effect sources ("SFXPool/SFX_00", ...) used in rotation; clips are cached
// by asset path and evicted least-played-first when the cache grows; mute settings are kept in the
// preference store ("IsMuteBGM", "IsMuteSFX").
//
//   AudioManager::Init(64, 64, 32);                              // at start-up; later calls do nothing
//   AudioManager::PlaySFX("Sounds/Pop_01", 0.25f, 1.2f);          // a free pool source
//   AudioManager::PlaySFX(this, "Sounds/Woosh_Cloth_01");          // filed under `this` ...
//   AudioManager::StopAudio_TargetKey(this);                      // ... and stopped with it
//   AudioManager::PlayBGMList({"Sounds/Bgm_A", "Sounds/Bgm_B"});
//
// Every operation reaches the instance and creates it with the defaults when there is none. A
// play that does not start (missing clip, every pool source busy) logs a warning and returns an
// empty AudioPlayInfo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "studio/core/audio/AudioPlayInfo.h"
#include "studio/core/audio/AudioPlayList.h"
#include "studio/core/audio/CacheAudio.h"
#include "studio/core/audio/PlayOption3D.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::Core::Audio {

class AudioManager : public Quillfern::Util::BehaviourBase {
public:
    static constexpr const char* KEY_MUTE_BGM = "IsMuteBGM";
    static constexpr const char* KEY_MUTE_SFX = "IsMuteSFX";
    static constexpr int DEFAULT_SFX_POOLING_COUNT = 64;
    static constexpr int DEFAULT_AUTO_CLEAR_CONDITION = 64;
    static constexpr int DEFAULT_AUTO_CLEAR_TARGET_COUNT = 32;

    // Creates the manager unless it exists.
    static void Init(int sfxPoolingCount = DEFAULT_SFX_POOLING_COUNT, int autoClearCondition = DEFAULT_AUTO_CLEAR_CONDITION,
                     int autoClearTargetCount = DEFAULT_AUTO_CLEAR_TARGET_COUNT);
    // The manager of the current engine instance, created with the defaults when needed.
    static AudioManager& Instance();

    // ---- Settings ----------------------------------------------------------------------------------
    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool mute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool mute);
    static bool IsPlayingBGM();

    // ---- Clip cache --------------------------------------------------------------------------------
    static bool CacheAudio(std::string_view resourcePath, bool preloadData);
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    // ---- Music -------------------------------------------------------------------------------------
    static AudioPlayInfo PlayBGM(std::string_view resourcePath, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    static AudioPlayInfo PlayBGM(Engine::AudioClip* clip, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    // Plays the clips one after another on the music source (around again when `loop`); the
    // result is the play of the first clip that started.
    static AudioPlayInfo PlayBGMList(std::vector<std::string> resourcePath, float volume = 1, float pitch = 1, bool loop = true);
    static void StopBGMList();

    // ---- Effects -----------------------------------------------------------------------------------
    static AudioPlayInfo PlaySFX(std::string_view resourcePath, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty());
    static AudioPlayInfo PlaySFX(Engine::AudioClip* clip, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty());
    static AudioPlayInfo PlaySFX(const Engine::Object* key, std::string_view resourcePath, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty());
    static AudioPlayInfo PlaySFX(const Engine::Object* key, Engine::AudioClip* clip, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty());

    static void StopAudio_All();
    static void StopAudio_TargetKey(const Engine::Object* key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info);

    // ---- Listener ----------------------------------------------------------------------------------
    static void SetListener_Position(const Engine::Vector3& worldPosition);
    // The listener follows `target` every frame until the target is gone.
    static void SetListener_AutoPositioning(Engine::Transform* target);

    // ---- Parts (diagnostics and tests) -------------------------------------------------------------
    Engine::AudioListener* Listener() const { return _listener.get(); }
    Engine::AudioSource* BGMSource() const { return _bgm.get(); }
    const std::vector<Engine::Ref<Engine::AudioSource>>& SFXPool() const { return _sfxPool; }
    Audio::CacheAudio& Cache() { return _cachedAudio; }
    AudioPlayList& PlayList() { return _playList; }

private:
    // Where the instance is kept: the engine instance's services.
    struct Slot {
        Engine::Ref<AudioManager> instance;
    };

    static AudioManager* Create(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);
    void ApplyMute();
    void MuteBGMSource(bool mute);
    void MuteSFXSources(bool mute);

    AudioPlayInfo StartBGM(Engine::AudioClip* clip, ClipInfo* info, float volume, float pitch, bool loop, float delay, bool force);
    AudioPlayInfo StartSFX(const Engine::Object* key, Engine::AudioClip* clip, ClipInfo* info, float volume, float pitch,
                           bool loop, float delay, const PlayOption3D& option3D);
    static void Set(Engine::AudioSource& source, Engine::AudioClip* clip, float volume, float pitch, bool loop);
    // Plays the set-up source (after `delay` seconds when positive) and files the play under `key`.
    AudioPlayInfo Start(Engine::AudioSource& source, const Engine::Object* key, ClipInfo* info, float delay);
    Engine::AudioSource* GetSource();
    void StopBGMListRoutine();
    float FinishAt(const Engine::AudioSource& source, float delay) const;

    Engine::Routine Co_PlayBGMList_(std::vector<std::string> paths, float volume, float pitch, bool loop);
    Engine::Routine Co_AutoPositioning_(Engine::Ref<Engine::Transform> target);

    Engine::Ref<Engine::AudioListener> _listener;
    Engine::Ref<Engine::AudioSource> _bgm;
    std::vector<Engine::Ref<Engine::AudioSource>> _sfxPool;
    Audio::CacheAudio _cachedAudio{DEFAULT_AUTO_CLEAR_CONDITION, DEFAULT_AUTO_CLEAR_TARGET_COUNT};
    AudioPlayList _playList;
    Engine::RoutineHandle _coBGMList;
    Engine::RoutineHandle _coListener;
    AudioPlayInfo _bgmListFirstPlay;
    int _lastPlayedIndex = -1;
};

}  // namespace Quillfern::Core::Audio
