/*
 * Opens sound files for their format alone and decodes their samples later, on demand, into one
 * interleaved 16-bit buffer. Open and Create check the format before building a clip, and
 * LoadAudioData and GetData size and index the buffer from the numbers stored then. The load state
 * drives the rest: a file clip can go from Unloaded to Loaded and back, or to Failed, where it
 * stays. A created clip starts out Loaded and has no file to decode again.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <climits>

#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"

namespace Engine {

namespace {

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

constexpr int kMaxChannels = 8;

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Open(const std::filesystem::path& file) {
    SF_INFO info{};
    SoundFile sound(sf_open(file.c_str(), SFM_READ, &info));
    if (!sound) {
        Debug::LogWarning("[AudioClip] cannot read '" + file.string() + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    // Frames are counted in 64 bits by libsndfile but kept as int here, so a longer file is
    // refused before the cast below could cut its length.
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate <= 0 || info.frames < 0 ||
        info.frames > INT_MAX) {
        Debug::LogWarning("[AudioClip] cannot read '" + file.string() + "': unsupported format (" +
                          std::to_string(info.channels) + " channels, " + std::to_string(info.samplerate) + " Hz)");
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>(Passkey{}, file, static_cast<int>(info.frames), info.channels,
                                            info.samplerate);
    clip->SetName(file.stem().string());
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples <= 0 || channels < 1 || channels > kMaxChannels || frequency <= 0) {
        Debug::LogError("[AudioClip] Create('" + name + "'): length, channels and frequency must be positive (got " +
                        std::to_string(lengthSamples) + ", " + std::to_string(channels) + ", " +
                        std::to_string(frequency) + ")");
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>(Passkey{}, std::filesystem::path(), lengthSamples, channels, frequency);
    clip->SetName(std::move(name));
    // The buffer holds one value per channel per frame: 100 stereo frames take 200 values, all
    // zero and thus silent.
    clip->_pcm.assign(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0);
    clip->_loadState = AudioDataLoadState::Loaded;
    return clip;
}

AudioClip::AudioClip(Passkey, std::filesystem::path file, int samples, int channels, int frequency)
    : _file(std::move(file)), _samples(samples), _channels(channels), _frequency(frequency) {}

AudioClip::~AudioClip() {
    // Sources still playing this clip stop, and the output device lets go of its copy.
    if (AudioModule* audio = AudioModule::Find()) audio->ClipDestroyed(*this);
}

bool AudioClip::LoadAudioData() {
    if (_loadState == AudioDataLoadState::Loaded) return true;
    // A failure is remembered, so later calls return at once without reopening the file or
    // repeating the warning.
    if (_loadState == AudioDataLoadState::Failed || _file.empty()) return false;
    SF_INFO info{};
    SoundFile sound(sf_open(_file.c_str(), SFM_READ, &info));
    // The file is opened anew and may have changed since Open; another channel count would make
    // the read overrun a buffer sized from `_channels`.
    if (!sound || info.channels != _channels) {
        Debug::LogWarning("[AudioClip] cannot decode '" + _file.string() + "': " + sf_strerror(sound.get()));
        _loadState = AudioDataLoadState::Failed;
        return false;
    }
    // Float samples beyond full scale (Vorbis overshoots) are clipped rather than wrapped.
    sf_command(sound.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    std::vector<int16_t> pcm(static_cast<size_t>(_samples) * static_cast<size_t>(_channels));
    const sf_count_t read = sf_readf_short(sound.get(), pcm.data(), _samples);
    if (read < _samples) {
        // A truncated file plays what it has; the clip keeps the length it announced.
        Debug::LogWarning("[AudioClip] '" + _file.string() + "' ends early: " + std::to_string(read) + " of " +
                          std::to_string(_samples) + " samples");
        // `read` counts frames, so it is scaled to values: with 100 stereo frames read, zeroing
        // starts at index 200.
        std::fill(pcm.begin() + read * _channels, pcm.end(), int16_t{0});
    }
    _pcm = std::move(pcm);
    _loadState = AudioDataLoadState::Loaded;
    return true;
}

bool AudioClip::UnloadAudioData() {
    // A created clip keeps its samples, since there is no file to bring them back from.
    if (_file.empty() || _loadState != AudioDataLoadState::Loaded) return false;
    _pcm.clear();
    // clear() alone would keep the capacity allocated.
    _pcm.shrink_to_fit();
    _loadState = AudioDataLoadState::Unloaded;
    return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) {
    if (offsetSamples < 0 || !LoadAudioData()) return false;
    // The offset is in frames while `data` is filled value by value: offset 10 in a stereo clip
    // starts at index 20. Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    const size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(_channels);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = start + i < _pcm.size() ? static_cast<float>(_pcm[start + i]) / 32768.0f : 0.0f;
    return true;
}

}  // namespace Engine
