/*
 * Checks that each sound effect maps to a sound file and that playing one reaches the AudioManager
 * pool with the right settings. The path is derived from the enumerator's name and stored on first
 * use. The first fixture looks at paths, the path cache and pool sources; the second switches to
 * the OpenAL backend and plays all the effects on a silent device.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioModule.h"
#include "game/presentation/AudioUtil.h"
#include "studio/core/audio/AudioManager.h"
#include "tests/support/RuntimeFixture.h"

using Slime::AudioUtil;
using Quillfern::Core::Audio::AudioManager;

class AudioUtilTest : public RuntimeFixture {};

TEST_F(AudioUtilTest, EveryEffectHasItsSoundUnderItsEnumeratorName) {
    rt();
    for (AudioUtil::ESFXType type : EnumValues(AudioUtil::ESFXType{})) {
        // Unknown has no file by design, so it is left out of the file check.
        if (type == AudioUtil::ESFXType::Unknown) continue;
        const std::string& path = AudioUtil::PathOf(type);
        EXPECT_EQ(path, "Sounds/" + std::string(ToString(type)));
        // Paths carry no extension; ".wav" is added here to find the file in the source tree.
        // Adding an enumerator without its sound file fails at this point.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(SLIME_SOURCE_DIR "/content") / (path + ".wav"))) << path;
    }
    EXPECT_EQ(AudioUtil::PathOf(AudioUtil::ESFXType::LevelUp), "Sounds/LevelUp");
    AudioUtil::ESFXType parsed{};
    EXPECT_TRUE(Parse("Obtain_Currency", parsed));
    EXPECT_EQ(parsed, AudioUtil::ESFXType::Obtain_Currency);
    EXPECT_FALSE(Parse("obtain_currency", parsed));
}

TEST_F(AudioUtilTest, PlaySFXPlaysTheEffectAndTheSecondPlayReusesTheStoredPath) {
    rt();
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Pop_01, 0.25f, 1.3f, false);
    EXPECT_EQ(AudioUtil::CachedPathCount(), 1u);
    // Keeps the address, not the text. The same address after the second play shows that the
    // stored string was reused and not built again.
    const std::string* stored = &AudioUtil::PathOf(AudioUtil::ESFXType::Pop_01);

    AudioUtil::PlaySFX(AudioUtil::ESFXType::Pop_01, 0.25f, 1.3f, false);
    EXPECT_EQ(AudioUtil::CachedPathCount(), 1u);
    EXPECT_EQ(&AudioUtil::PathOf(AudioUtil::ESFXType::Pop_01), stored);

    auto* info = AudioManager::Instance().Cache().GetClipInfo("Sounds/Pop_01");
    ASSERT_NE(info, nullptr);
    // The clip's priority stands at 2 after its two plays.
    EXPECT_EQ(info->Priority(), 2u);
    const auto& pool = AudioManager::Instance().SFXPool();
    EXPECT_EQ(pool[0]->clip(), info->Clip());
    EXPECT_FLOAT_EQ(pool[0]->volume(), 0.25f);
    EXPECT_FLOAT_EQ(pool[0]->pitch(), 1.3f);
    // The second play took a source of its own and did not restart the first.
    EXPECT_TRUE(pool[1]->isPlaying());
    EXPECT_TRUE(warnings().empty());
}

TEST_F(AudioUtilTest, AnEffectWithoutASoundWarnsAndPlaysNothing) {
    rt();
    // A missing sound gives one warning that names the path, not an error, and leaves the pool
    // silent.
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Unknown, 1, 1, false);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("Sounds/Unknown"), std::string::npos);
    for (const auto& source : AudioManager::Instance().SFXPool()) EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(errors().empty());
}

// The game's own sounds, decoded and played on OpenAL Soft's silent device (ALSOFT_DRIVERS=null).
class AudioUtilOpenALTest : public RuntimeFixture {
protected:
    // Both settings must be in place before the first rt() call, which SetUp makes. The last
    // argument of setenv lets it replace a value already set in the environment.
    AudioUtilOpenALTest() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        _options.audio = Engine::AudioBackendKind::OpenAL;
    }
    void SetUp() override {
        // If the device cannot be opened the backend has another name, and skipping in SetUp keeps
        // the test body from running.
        if (rt().FindModule<Engine::AudioModule>()->backend().name() != "OpenAL") GTEST_SKIP() << "OpenAL Soft's null device did not open";
    }
};

TEST_F(AudioUtilOpenALTest, EverySoundEffectDecodesAndPlaysOnTheDevice) {
    // All effects start before a frame passes, so each holds its own source, from slot 0 upwards.
    for (AudioUtil::ESFXType type : EnumValues(AudioUtil::ESFXType{}))
        if (type != AudioUtil::ESFXType::Unknown) AudioUtil::PlaySFX(type, 1, 1, false);
    Frames(1);
    Engine::AudioModule& audio = *rt().FindModule<Engine::AudioModule>();
    const auto& pool = AudioManager::Instance().SFXPool();
    // Runs to one less than the number of enumerators, because Unknown was not played. The pool
    // needs at least that many sources.
    for (size_t i = 0; i + 1 < EnumValues(AudioUtil::ESFXType{}).size(); ++i) {
        SCOPED_TRACE(pool[i]->clip()->name());
        EXPECT_EQ(pool[i]->clip()->loadState(), Engine::AudioDataLoadState::Loaded);
        EXPECT_EQ(audio.DeviceStateOf(*pool[i]), Engine::AudioBackend::DeviceState::Playing);
    }
    EXPECT_TRUE(warnings().empty());
    EXPECT_TRUE(errors().empty());
}
