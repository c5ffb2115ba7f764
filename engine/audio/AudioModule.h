// AudioModule: the audio of one engine instance: the sources that are playing, the listener, and
// the output backend (OpenAL, or the silent null backend of headless runs).
//
// The module alone decides what is playing: at the start of every frame it advances each voice
// by the real time that passed (never scaled game time), times its source's pitch, ends voices
// whose clip has been heard through, wraps looping ones and counts down delays. At the end of the
// frame it hands the backend the mix (gain, pitch, placement relative to the listener). Every
// backend therefore shows the same state to the game; a device only makes it audible.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioBackendKind.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace Engine {

class AudioClip;
class AudioListener;
class AudioSource;
struct AudioVoice;

class AudioModule : public EngineModule {
public:
    // OpenAL when `kind` asks for it (Auto: when not headless), else the null backend; a device
    // that does not open falls back to the null backend with one warning.
    static std::unique_ptr<AudioModule> Create(AudioBackendKind kind, bool headless);
    // The module of the current engine instance, or nullptr.
    static AudioModule* Find();

    explicit AudioModule(std::unique_ptr<AudioBackend> backend);
    ~AudioModule() override;

    AudioBackend& backend() const { return *_backend; }
    // What the output device is doing with the source's own clip (diagnostics and tests).
    AudioBackend::DeviceState DeviceStateOf(const AudioSource& source) const;

    // ---- Listener ----------------------------------------------------------------------------------
    float listenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume) { _listenerVolume = volume; }
    bool listenerPaused() const { return _listenerPaused; }
    void SetListenerPaused(bool paused) { _listenerPaused = paused; }
    AudioListener* activeListener() const;
    void ListenerEnabled(AudioListener& listener);
    void ListenerDisabled(AudioListener& listener);

    // ---- Voices (called by AudioSource and AudioClip) ----------------------------------------------
    void Started(AudioSource& source, AudioVoice& voice);
    void Silence(AudioVoice& voice);
    void Seek(AudioVoice& voice);
    void ClipDestroyed(const AudioClip& clip);

    // ---- Frame -------------------------------------------------------------------------------------
    void PollInput() override;  // the audio clock runs at the start of the frame
    void EndFrame() override;   // the mix goes out after everything has moved

private:
    struct ListenerFrame;
    ListenerFrame Listener() const;
    bool Held(const AudioSource& source) const;
    bool Advance(AudioSource& source, AudioVoice& voice, double seconds, bool loop);
    void Output(AudioSource& source, AudioVoice& voice);
    AudioBackend::Mix MixOf(AudioSource& source, const AudioVoice& voice, const ListenerFrame& listener, bool remember);

    std::unique_ptr<AudioBackend> _backend;
    std::vector<Ref<AudioSource>> _sources;  // sources with voices
    std::vector<Ref<AudioListener>> _listeners;
    float _listenerVolume = 1;
    bool _listenerPaused = false;
    double _lastRealtime = 0;
    double _frameSeconds = 0;
};

}  // namespace Engine
