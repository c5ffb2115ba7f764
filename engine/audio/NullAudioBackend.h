// NullAudioBackend: the silent output of headless runs and of machines without a sound device.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace Engine {

class NullAudioBackend final : public AudioBackend {
public:
    std::string_view name() const override { return "Null"; }
    bool silent() const override { return true; }
    Voice Start(AudioClip&, double, const Mix&) override { return kNoVoice; }
    void Update(Voice, const Mix&) override {}
    void Seek(Voice, double) override {}
    void Stop(Voice) override {}
    void SetListenerGain(float) override {}
    void ReleaseClip(const AudioClip&) override {}
    DeviceState StateOf(Voice) const override { return DeviceState::Stopped; }
};

}  // namespace Engine
