/*
 * Checks how clips are loaded, decoded, created and refused. Most tests go through the fixture's
 * Clip(), which calls rt() and then loads from the generated content folder, so expected values
 * follow from the tone formula 0.5 * sin(frame * 0.05) and kRate. Loading a file reads its format
 * but leaves the samples undecoded until GetData asks for them, while a clip made by Create counts
 * as loaded from the start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace Engine;

class AudioClipTest : public AudioFixture {};

TEST_F(AudioClipTest, LoadsWavFormatAndLengthWithoutDecoding) {
    struct Case {
        const char* path;
        int samples, channels;
        float length;
    };
    // Lengths are in frames per channel, not in floats: at 8000 Hz, Half has 4000 mono frames (0.5
    // s) and Quarter has 2000 stereo frames (0.25 s).
    const Case cases[] = {{"Sounds/Half", kRate / 2, 1, 0.5f}, {"Sounds/Quarter", kRate / 4, 2, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        AudioClip* clip = Clip(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->samples(), c.samples);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), kRate);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
        EXPECT_EQ(Clip(c.path), clip);  // cached
    }
    EXPECT_EQ(Clip("Sounds/Half")->name(), "Half");
}

TEST_F(AudioClipTest, DecodesTheSamplesOnDemand) {
    AudioClip* clip = Clip("Sounds/Quarter");
    ASSERT_NE(clip, nullptr);
    // Room for 40 stereo frames. The offset given to GetData counts frames too, so data[2 * i] is
    // the left sample of frame 20 + i.
    std::vector<float> data(2 * 40);
    ASSERT_TRUE(clip->GetData(data, 20));
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    for (int i = 0; i < 40; ++i) {
        const float expected = 0.5f * std::sin(static_cast<float>(20 + i) * 0.05f);
        EXPECT_NEAR(data[static_cast<size_t>(2 * i)], expected, 1e-3f);
        EXPECT_EQ(data[static_cast<size_t>(2 * i)], data[static_cast<size_t>(2 * i + 1)]);
    }
    // Past the end reads as silence.
    std::vector<float> tail(8, 1.0f);
    // Four stereo frames are asked for from frame 1998 of 2000. Two exist and fill tail[0] to
    // tail[3], so tail[4] is the first value past the end; the 1.0 prefill shows that it was
    // really overwritten.
    ASSERT_TRUE(clip->GetData(tail, clip->samples() - 2));
    EXPECT_EQ(tail[4], 0.0f);
    EXPECT_TRUE(clip->UnloadAudioData());
    EXPECT_TRUE(clip->pcm().empty());
}

TEST_F(AudioClipTest, LoadsOggVorbisWhenLibsndfileHasIt) {
    if (!TestSounds::OggSupported()) GTEST_SKIP() << "libsndfile was built without Ogg Vorbis";
    ASSERT_TRUE(TestSounds::WriteTone(content() / "Sounds/Music.ogg", kRate, kRate, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
    AudioClip* clip = Clip("Sounds/Music");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 1.0f, 0.01f);
    std::vector<float> data(100);
    ASSERT_TRUE(clip->GetData(data, 100));
    // In mono, index 50 after an offset of 100 is frame 150. The tolerance is wider than for WAV
    // because Vorbis is lossy.
    EXPECT_NEAR(data[50], 0.5f * std::sin(150 * 0.05f), 0.05f);
}

TEST_F(AudioClipTest, UntypedLoadAndPrefabReferencesFindClips) {
    rt();
    EXPECT_NE(dynamic_cast<AudioClip*>(Resources::Load("Sounds/Half")), nullptr);
    auto* source = Resources::Load<AudioSource>("Prefabs/Speaker");
    ASSERT_NE(source, nullptr);
    // The prefab's "@Sounds/Half" must resolve to the same cached object that a direct load
    // returns, hence the pointer comparison.
    EXPECT_EQ(source->clip(), Clip("Sounds/Half"));
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);
    EXPECT_TRUE(errors().empty());
}

TEST_F(AudioClipTest, MissingClipIsNullWithoutLogAndUnreadableIsWarnedOnce) {
    rt();
    EXPECT_EQ(Clip("Sounds/Nothing"), nullptr);
    EXPECT_EQ(Clip("../outside"), nullptr);
    EXPECT_TRUE(warnings().empty());

    EXPECT_EQ(Clip("Sounds/Broken"), nullptr);
    EXPECT_EQ(Clip("Sounds/Broken"), nullptr);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("Broken.wav"), std::string::npos);
    EXPECT_TRUE(errors().empty());
}

TEST_F(AudioClipTest, CreateMakesSilenceOrRefusesBadSizes) {
    rt();
    auto clip = AudioClip::Create("Beep", 800, 1, 8000);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    std::vector<float> data(4, 1.0f);
    EXPECT_TRUE(clip->GetData(data, 0));
    EXPECT_EQ(data[0], 0.0f);

    EXPECT_EQ(AudioClip::Create("Empty", 0, 1, 8000), nullptr);
    EXPECT_EQ(AudioClip::Create("NoRate", 10, 1, 0), nullptr);
    EXPECT_EQ(errors().size(), 2u);
}
