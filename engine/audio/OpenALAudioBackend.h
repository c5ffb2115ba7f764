// OpenALAudioBackend: sound through OpenAL Soft on the default output device.
//
// Each voice is an OpenAL source; each clip is uploaded once into a buffer the first time it
// plays. Distance attenuation is computed by the audio module (the engine's rolloff modes), so
// OpenAL's own distance model is off and it only pans, shifts pitch for Doppler and mixes.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class OpenALAudioBackend final : public AudioBackend {
    struct DeviceCloser {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    struct ContextDestroyer {
        void operator()(ALCcontext* context) const;
    };
    using Device = std::unique_ptr<ALCdevice, DeviceCloser>;
    using Context = std::unique_ptr<ALCcontext, ContextDestroyer>;
    struct Passkey {};

public:
    // The backend on the default device, or nullptr when no device opens.
    static std::unique_ptr<OpenALAudioBackend> Open();

    OpenALAudioBackend(Passkey, Device device, Context context);
    ~OpenALAudioBackend() override;

    std::string_view name() const override { return "OpenAL"; }
    void BeginFrame() override;
    Voice Start(AudioClip& clip, double offset, const Mix& mix) override;
    void Update(Voice voice, const Mix& mix) override;
    void Seek(Voice voice, double offset) override;
    void Stop(Voice voice) override;
    void SetListenerGain(float gain) override;
    void ReleaseClip(const AudioClip& clip) override;
    DeviceState StateOf(Voice voice) const override;

private:
    struct Slot {
        ALuint source = 0;
        const AudioClip* clip = nullptr;  // nullptr: free
    };

    ALuint BufferFor(AudioClip& clip);
    Slot* SlotOf(Voice voice);
    const Slot* SlotOf(Voice voice) const;
    void Apply(ALuint source, const Mix& mix);
    void Release(Slot& slot);

    Device _device;
    Context _context;
    std::vector<Slot> _slots;
    std::unordered_map<const AudioClip*, ALuint> _buffers;
    std::unordered_set<const AudioClip*> _unplayable;  // warned about once
    bool _warnedNoSource = false;
};

}  // namespace Engine
