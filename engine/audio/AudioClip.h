// AudioClip: a sound asset: its format and length, and (once loaded) its samples.
//
//   AudioClip* clip = Resources::Load<AudioClip>("Sounds/LevelUp");   // content/Sounds/LevelUp.wav or .ogg
//   source->SetClip(clip);
//
// Opening a file reads only its format and length, which is all a silent (headless) run needs;
// the samples are decoded by LoadAudioData, which an output device asks for before it first
// plays the clip. Files are read through libsndfile (WAV, OGG Vorbis, FLAC, ...); samples are
// kept as interleaved 16-bit integers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioDataLoadState.h"
#include "engine/core/Object.h"

namespace Engine {

class AudioClip final : public Object {
    struct Passkey {};

public:
    // The clip of a sound file, or nullptr with a logged warning when the file cannot be read.
    static std::unique_ptr<AudioClip> Open(const std::filesystem::path& file);
    // A silent clip of `lengthSamples` frames; nullptr (logged) for a non-positive size or rate.
    static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

    AudioClip(Passkey, std::filesystem::path file, int samples, int channels, int frequency);
    ~AudioClip() override;

    // ---- Format ------------------------------------------------------------------------------------
    float length() const { return _frequency > 0 ? static_cast<float>(_samples) / static_cast<float>(_frequency) : 0; }
    double lengthAsDouble() const { return _frequency > 0 ? static_cast<double>(_samples) / _frequency : 0; }
    int samples() const { return _samples; }  // frames per channel
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }

    // ---- Sample data -------------------------------------------------------------------------------
    AudioDataLoadState loadState() const { return _loadState; }
    // Decodes the samples (a no-op once loaded); false, logged once, when the file cannot be decoded.
    bool LoadAudioData();
    bool UnloadAudioData();
    // Copies interleaved samples in [-1, 1] from frame `offsetSamples`, loading the data if needed;
    // what lies past the end of the clip reads as silence.
    bool GetData(std::span<float> data, int offsetSamples);
    // The loaded interleaved 16-bit samples (empty until LoadAudioData).
    const std::vector<int16_t>& pcm() const { return _pcm; }

private:
    std::filesystem::path _file;  // empty for a created clip
    int _samples = 0;
    int _channels = 0;
    int _frequency = 0;
    AudioDataLoadState _loadState = AudioDataLoadState::Unloaded;
    std::vector<int16_t> _pcm;
};

}  // namespace Engine
