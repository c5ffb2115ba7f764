/*
 * Forwards the global volume and pause, and each listener's enabling and disabling, to the current
 * audio module, which holds all the state; without a module, setters do nothing and getters give
 * defaults.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"
#include "engine/math/Mathf.h"

namespace Engine {

float AudioListener::volume() {
    const AudioModule* audio = AudioModule::Find();
    return audio ? audio->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    // The stored volume stays within 0 to 1: 1.5 becomes 1.
    if (AudioModule* audio = AudioModule::Find()) audio->SetListenerVolume(Mathf::Clamp01(volume));
}

bool AudioListener::pause() {
    const AudioModule* audio = AudioModule::Find();
    return audio && audio->listenerPaused();
}

void AudioListener::SetPause(bool pause) {
    if (AudioModule* audio = AudioModule::Find()) audio->SetListenerPaused(pause);
}

void AudioListener::OnEnable() {
    if (AudioModule* audio = AudioModule::Find()) audio->ListenerEnabled(*this);
}

void AudioListener::OnDisable() {
    if (AudioModule* audio = AudioModule::Find()) audio->ListenerDisabled(*this);
}

}  // namespace Engine
