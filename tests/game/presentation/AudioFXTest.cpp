/*
 * Checks how a sound effect picks a clip, scales volume and pitch, and deals with missing clips.
 * Each test gives an AudioFX its clips, plays it, and reads either the last played index or the
 * state of the sources in the AudioManager pool. Where the choice is random, the tests check
 * properties of many plays instead of an exact sequence.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/presentation/AudioFX.h"
#include "studio/core/audio/AudioManager.h"
#include "tests/support/RuntimeFixture.h"

using Quillfern::Core::Audio::AudioManager;

class AudioFXTest : public RuntimeFixture {
protected:
    void SetUp() override { rt(); }
    // count must not exceed 4, the length of the name list.
    std::vector<Engine::Ref<Engine::AudioClip>> Clips(int count) {
        const char* names[] = {"Sounds/Pop_01", "Sounds/Cat", "Sounds/Dog", "Sounds/Mouse"};
        std::vector<Engine::Ref<Engine::AudioClip>> clips;
        for (int i = 0; i < count; ++i) clips.emplace_back(Engine::Resources::Load<Engine::AudioClip>(names[i]));
        return clips;
    }
    // The indices of `plays` successive plays.
    std::vector<int> Played(Slime::AudioFX& fx, int plays) {
        std::vector<int> out;
        for (int i = 0; i < plays; ++i) {
            fx.Play(1, 1);
            out.push_back(fx.LastPlayedIndex());
            // Moves time on by one frame of two seconds, so that no two plays fall into the same
            // frame.
            Frames(1, 2.0);
        }
        return out;
    }
};

TEST_F(AudioFXTest, ClipChoiceFollowsTheNumberOfClipsAndThePassRule) {
    // Without clips Play does nothing: the index keeps its starting value -1 and no source starts.
    Slime::AudioFX none;
    none.Play(1, 1);
    EXPECT_EQ(none.LastPlayedIndex(), -1);
    for (const auto& source : AudioManager::Instance().SFXPool()) EXPECT_FALSE(source->isPlaying());

    Slime::AudioFX one;
    one.SetClips(Clips(1));
    // A single clip has no alternative, so it repeats although repeats are normally avoided.
    EXPECT_EQ(Played(one, 3), (std::vector<int>{0, 0, 0}));

    Slime::AudioFX two;
    two.SetClips(Clips(2));
    // With two clips, avoiding the last one leaves no choice, so the order is fixed and starts at
    // index 1.
    EXPECT_EQ(Played(two, 4), (std::vector<int>{1, 0, 1, 0}));

    Slime::AudioFX four;
    four.SetClips(Clips(4));
    std::vector<int> played = Played(four, 40);
    // Neighbouring plays must differ, and 40 plays are expected to reach all four clips.
    for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << i;
    EXPECT_EQ(std::set<int>(played.begin(), played.end()).size(), 4u);

    Slime::AudioFX repeats;
    repeats.SetClips(Clips(2));
    // With the rule off a clip may follow itself, which 40 plays should show at least once.
    repeats.SetPassLastPlayedAudio(false);
    played = Played(repeats, 40);
    bool repeated = false;
    for (size_t i = 1; i < played.size(); ++i) repeated |= played[i] == played[i - 1];
    EXPECT_TRUE(repeated);
    EXPECT_EQ(std::set<int>(played.begin(), played.end()).size(), 2u);
}

TEST_F(AudioFXTest, PlayScalesVolumeAndDrawsThePitchFromItsRange) {
    Slime::AudioFX fx;
    fx.SetClips(Clips(1));
    fx.SetVolume(0.5f);
    fx.SetPitchRange(0.8f, 1.2f);
    // The arguments multiply the settings: volume 0.5 × 0.5 = 0.25, and pitch between 0.8 × 2 =
    // 1.6 and 1.2 × 2 = 2.4.
    fx.Play(0.5f, 2);
    Engine::AudioSource* source = AudioManager::Instance().SFXPool()[0].get();
    ASSERT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "Pop_01");
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_GE(source->pitch(), 1.6f);
    EXPECT_LE(source->pitch(), 2.4f);
}

TEST_F(AudioFXTest, AMissingClipIsSkippedWithoutRememberingIt) {
    Slime::AudioFX fx;
    // The list has one entry, but it is a null reference. Play picks it, finds no clip and leaves
    // the index at -1.
    fx.SetClips({Engine::Ref<Engine::AudioClip>()});
    fx.Play(1, 1);
    EXPECT_EQ(fx.LastPlayedIndex(), -1);
    EXPECT_TRUE(errors().empty());
}
