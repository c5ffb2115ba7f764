// TestSounds: sound files written by the audio tests into their own content folder.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

namespace TestSounds {

// A sine tone of `frames` frames; every channel carries the same samples. False when libsndfile
// cannot write the format.
inline bool WriteTone(const std::filesystem::path& file, int frames, int rate, int channels, int format) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    if (!sf_format_check(&info)) return false;
    SNDFILE* raw = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!raw) return false;
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(raw, sf_close);
    std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i * channels + c)] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    return sf_writef_float(sound.get(), samples.data(), frames) == frames;
}

inline bool WriteWav(const std::filesystem::path& file, int frames, int rate, int channels = 1) {
    return WriteTone(file, frames, rate, channels, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

inline bool OggSupported() {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    return sf_format_check(&info) != 0;
}

}  // namespace TestSounds
