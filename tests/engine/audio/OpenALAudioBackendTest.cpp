/*
 * Runs sources through the OpenAL backend and compares the device's state with the state the
 * engine keeps. DeviceStateOf shows what the backend is doing for a source, while isPlaying() and
 * time() are expected to match the results of runs without a device. The fallback test at the end
 * stands apart from the fixture because it needs its own process and driver setting.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace Engine;
using DeviceState = AudioBackend::DeviceState;

// OpenAL Soft's own silent device (ALSOFT_DRIVERS=null) stands in for a sound card.
class OpenALAudioBackendTest : public AudioFixture {
protected:
    // Both settings must be in place before the first rt() call, which SetUp makes through
    // audio(). Setting them in a test body would be too late.
    OpenALAudioBackendTest() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        _options.audio = AudioBackendKind::OpenAL;
    }
    // If the device could not open, the engine has fallen back to another backend and these tests
    // would prove nothing, so they are skipped rather than failed.
    void SetUp() override {
        if (audio().backend().name() != "OpenAL") GTEST_SKIP() << "OpenAL Soft's null device did not open";
    }
};

TEST_F(OpenALAudioBackendTest, DeviceFollowsPlayPauseAndStop) {
    AudioSource* source = Source(Clip("Sounds/Half"));
    EXPECT_EQ(audio().DeviceStateOf(*source), DeviceState::Stopped);
    source->Play();
    EXPECT_EQ(audio().DeviceStateOf(*source), DeviceState::Playing);
    Frames(3);
    EXPECT_EQ(Clip("Sounds/Half")->loadState(), AudioDataLoadState::Loaded);

    source->Pause();
    // The tests step a frame before reading the device after Pause and UnPause, whereas Play and
    // Stop are checked straight away.
    Frames(1);
    EXPECT_EQ(audio().DeviceStateOf(*source), DeviceState::Paused);
    source->UnPause();
    Frames(1);
    EXPECT_EQ(audio().DeviceStateOf(*source), DeviceState::Playing);

    source->Stop();
    EXPECT_EQ(audio().DeviceStateOf(*source), DeviceState::Stopped);
    EXPECT_TRUE(warnings().empty());
    EXPECT_TRUE(errors().empty());
}

TEST_F(OpenALAudioBackendTest, StateIsTheSameAsWithoutADevice) {
    AudioSource* source = Source(Clip("Sounds/Quarter"));
    source->PlayDelayed(0.1f);
    EXPECT_EQ(audio().DeviceStateOf(*source), DeviceState::Stopped);  // not heard during the delay
    // The 0.1 s delay is 6 frames long. The device starts after them, and the clip's full 15
    // frames follow.
    Frames(6);
    EXPECT_EQ(audio().DeviceStateOf(*source), DeviceState::Playing);
    EXPECT_EQ(FramesUntilSilent(*source), 15);
    EXPECT_EQ(audio().DeviceStateOf(*source), DeviceState::Stopped);
}

TEST_F(OpenALAudioBackendTest, PlacedSourcesAndListenerMix) {
    rt();
    auto* listener = GameObject::Create("ears")->AddComponent<AudioListener>();
    listener->transform().SetPosition({0, 0, -5});
    AudioSource* near = Source(Clip("Sounds/Half"), "near");
    AudioSource* far = Source(Clip("Sounds/Half"), "far");
    for (AudioSource* s : {near, far}) {
        s->SetSpatialBlend(1);
        s->SetLoop(true);
        s->Play();
    }
    far->SetRolloffMode(AudioRolloffMode::Linear);
    far->transform().SetPosition({300, 0, 0});
    // Moving one source on each frame makes the backend take new positions while it plays. The far
    // source, 300 units away, must still report Playing: distance affects loudness, not state.
    for (int i = 0; i < 5; ++i) {
        near->transform().SetPosition({static_cast<float>(i), 0, 0});
        Frames(1);
    }
    EXPECT_EQ(audio().DeviceStateOf(*near), DeviceState::Playing);
    EXPECT_EQ(audio().DeviceStateOf(*far), DeviceState::Playing);
    AudioListener::SetPause(true);
    Frames(1);
    EXPECT_EQ(audio().DeviceStateOf(*near), DeviceState::Paused);
    EXPECT_TRUE(errors().empty());
}

TEST_F(OpenALAudioBackendTest, UnloadingAPlayingClipReleasesItsBuffer) {
    AudioSource* source = Source(Clip("Sounds/Quarter"));
    source->Play();
    Frames(1);
    Resources::UnloadAsset(Clip("Sounds/Quarter"));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio().DeviceStateOf(*source), DeviceState::Stopped);
    // Loaded again it is a new clip with a new buffer.
    source->SetClip(Clip("Sounds/Quarter"));
    source->Play();
    // Playing on the same source again shows that it did not keep hold of the buffer of the
    // unloaded clip.
    EXPECT_EQ(audio().DeviceStateOf(*source), DeviceState::Playing);
}

// A device that does not open leaves the game running silently, with one warning. OpenAL Soft
// reads its driver list once per process, so this runs in a fresh process of its own.
TEST(AudioFallbackTest, NoDeviceFallsBackToNullWithOneWarning) {
    // The threadsafe style runs the test binary again for the child instead of merely forking, so
    // the child's OpenAL has not yet read a driver list when the variable is set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The inner block destroys the runtime before its data folder is removed. This matters because
    // std::exit does not run destructors of local objects. The process id in the folder name keeps
    // parallel runs apart, and the exit code carries the result back to the parent.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            Runtime::Options options;
            options.contentDir = SLIME_SOURCE_DIR "/content";
            options.dataDir = std::filesystem::temp_directory_path() / ("slime-audio-fallback-" + std::to_string(getpid()));
            options.consoleLog = false;
            options.audio = AudioBackendKind::OpenAL;
            bool ok = false;
            {
                Runtime runtime(options);
                ok = runtime.FindModule<AudioModule>()->backend().name() == "Null" &&
                     runtime.Log().Count(LogType::Warning) == 1;
            }
            std::filesystem::remove_all(options.dataDir);
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
