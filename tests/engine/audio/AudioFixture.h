// AudioFixture: a fresh engine instance whose content folder holds a few generated sounds:
// Sounds/Half (0.5 s, mono), Sounds/Quarter (0.25 s, stereo), Sounds/Broken (not a sound file),
// and the prefab Prefabs/Speaker (an AudioSource playing Sounds/Half on awake).
#pragma once

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/TestSounds.h"
#include "tests/support/RuntimeFixture.h"

class AudioFixture : public RuntimeFixture {
protected:
    static constexpr int kRate = 8000;

    AudioFixture() : _content(dataDir() / "content") {
        UseContent(_content);
        TestSounds::WriteWav(_content / "Sounds/Half.wav", kRate / 2, kRate);
        TestSounds::WriteWav(_content / "Sounds/Quarter.wav", kRate / 4, kRate, 2);
        std::ofstream(_content / "Sounds/Broken.wav") << "RIFF but not really a wave file";
        std::filesystem::create_directories(_content / "Prefabs");
        std::ofstream(_content / "Prefabs/Speaker.json")
            << R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "@Sounds/Half", "volume": 7,
                   "pitch": 2, "loop": false, "playOnAwake": true, "rolloffMode": "Linear"}]})";
    }

    const std::filesystem::path& content() const { return _content; }
    Engine::AudioClip* Clip(const char* path) {
        rt();
        return Engine::Resources::Load<Engine::AudioClip>(path);
    }
    // A source on a new object, holding `clip`, not playing yet.
    Engine::AudioSource* Source(Engine::AudioClip* clip, const char* name = "source") {
        rt();
        auto* source = Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
        source->SetClip(clip);
        return source;
    }
    // Frames until the source stops playing, up to `limit`.
    int FramesUntilSilent(const Engine::AudioSource& source, int limit = 1000) {
        int frames = 0;
        while (source.isPlaying() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    Engine::AudioModule& audio() { return *rt().FindModule<Engine::AudioModule>(); }

private:
    std::filesystem::path _content;
};
