/*
 * Plays generated WAV clips through the static AudioManager calls and watches the sources, the
 * clip cache and the logged warnings. The fixture writes the clips first, then each test starts
 * the runtime and advances time with Frames(), at 60 frames a second. A play call returns an
 * AudioPlayInfo, a handle to one play on a source; since sources are reused, many checks ask
 * whether a handle still speaks for its own play. Clip lengths and frame counts depend on each
 * other, so changing one means checking the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "studio/core/audio/AudioManager.h"
#include "tests/engine/audio/TestSounds.h"
#include "tests/support/RuntimeFixture.h"

using namespace Quillfern::Core::Audio;

namespace {
// Samples per second. A clip's length in seconds is its sample count divided by this: kRate / 2
// samples last 0.5 s and kRate * 10 last 10 s.
constexpr int kRate = 8000;
std::string ClipPath(int i) { return "Sounds/C" + std::to_string(i); }
}  // namespace

// A content folder of 70 half-second clips (Sounds/C0 .. Sounds/C69) and one long one.
class AudioManagerTest : public RuntimeFixture {
protected:
    AudioManagerTest() {
        const auto content = dataDir() / "content";
        UseContent(content);
        for (int i = 0; i < 70; ++i) TestSounds::WriteWav(content / (ClipPath(i) + ".wav"), kRate / 2, kRate);
        TestSounds::WriteWav(content / "Sounds/Long.wav", kRate * 10, kRate);
    }

    int WarningsContaining(const std::string& text) const {
        return static_cast<int>(std::count_if(warnings().begin(), warnings().end(),
                                              [&](const std::string& w) { return w.find(text) != std::string::npos; }));
    }
};

TEST_F(AudioManagerTest, InitBuildsOnePersistentManagerWithItsSources) {
    rt();
    AudioManager::Init(64, 64, 32);
    // A second Init changes nothing: the pool below still has 64 sources, not 8.
    AudioManager::Init(8, 8, 4);
    AudioManager& manager = AudioManager::Instance();
    Engine::GameObject& root = manager.gameObject();
    EXPECT_EQ(root.name(), "AudioManager");
    EXPECT_NE(root.transform().Find("Listener"), nullptr);
    ASSERT_NE(manager.BGMSource(), nullptr);
    EXPECT_EQ(manager.BGMSource()->gameObject().name(), "BGM");
    EXPECT_EQ(manager.BGMSource()->priority(), 200);
    EXPECT_FALSE(manager.BGMSource()->isPlaying());
    ASSERT_EQ(manager.SFXPool().size(), 64u);
    EXPECT_NE(root.transform().Find("SFXPool/SFX_00"), nullptr);
    EXPECT_NE(root.transform().Find("SFXPool/SFX_63"), nullptr);
    EXPECT_FALSE(manager.SFXPool()[0]->isPlaying());
    // The manager's root lives outside the active scene, which is what makes it persistent.
    EXPECT_NE(root.scene(), &Engine::SceneManager::GetActiveScene());
}

TEST_F(AudioManagerTest, EffectsRotateThroughFreeSourcesAndAnExhaustedPoolPlaysNothing) {
    rt();
    // The arguments are the number of effect sources, the clip count above which the cache evicts,
    // and the number of clips an eviction keeps.
    AudioManager::Init(64, 64, 32);
    std::vector<Engine::AudioSource*> used;
    for (int i = 0; i < 64; ++i) {
        // Only 8 different clips for 64 plays, so each clip sounds on 8 sources at once. Sources
        // are handed out per play, not per clip.
        AudioPlayInfo play = AudioManager::PlaySFX(ClipPath(i % 8), 0.5f, 1.25f);
        ASSERT_TRUE(play.IsPlaying()) << i;
        used.push_back(play.Source());
    }
    // Has to come before the sort, which reorders the list by address and loses the order of play.
    EXPECT_EQ(used.front(), AudioManager::Instance().SFXPool()[0].get());
    std::sort(used.begin(), used.end());
    EXPECT_EQ(std::unique(used.begin(), used.end()), used.end()) << "a busy source was taken twice";
    EXPECT_FLOAT_EQ(AudioManager::Instance().SFXPool()[5]->volume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager::Instance().SFXPool()[5]->pitch(), 1.25f);

    AudioPlayInfo extra = AudioManager::PlaySFX(ClipPath(9));
    EXPECT_FALSE(extra.IsValid());
    EXPECT_EQ(WarningsContaining("[AudioManager - GetSource] Need more SFX's Source !"), 1);
    EXPECT_TRUE(errors().empty());

    Frames(40);  // 0.67 s: every half-second clip is over
    EXPECT_TRUE(AudioManager::PlaySFX(ClipPath(9)).IsPlaying());
}

TEST_F(AudioManagerTest, AMissingClipWarnsOnceAndPlaysNothing) {
    rt();
    // No Init was called here: the first play works without it.
    AudioPlayInfo play = AudioManager::PlaySFX("Sounds/Nope");
    EXPECT_FALSE(play.IsValid());
    EXPECT_FALSE(play.IsPlaying());
    play.Stop();
    // First counts every warning that names the clip, then the exact text, so together they show
    // that this text was the only warning.
    EXPECT_EQ(WarningsContaining("Sounds/Nope"), 1);
    EXPECT_EQ(WarningsContaining("[CacheAudio - GetClipInfo] Clip(Sounds/Nope) is null !"), 1);
    EXPECT_FALSE(AudioManager::CacheAudio("Sounds/Nope", false));
    EXPECT_EQ(WarningsContaining("[CacheAudio - OnPreloadAudio] Clip(Sounds/Nope) is null !"), 1);
    EXPECT_FALSE(AudioManager::PlayBGM("Sounds/Nope").IsValid());
    EXPECT_TRUE(errors().empty());
}

TEST_F(AudioManagerTest, CachingBeyondTheThresholdEvictsLeastPlayedClipsNotInUse) {
    rt();
    AudioManager::Init(64, 64, 32);
    CacheAudio& cache = AudioManager::Instance().Cache();
    // Fills the cache exactly to its threshold of 64 without passing it, so nothing is evicted
    // yet.
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(AudioManager::CacheAudio(ClipPath(i), false));
    // Clips 40..63 are played twice, 30..39 once; clip 0 is least played but loops on the music source.
    for (int round = 0; round < 2; ++round) {
        for (int i = 40; i < 64; ++i) AudioManager::PlaySFX(ClipPath(i));
        // 40 frames outlast the half-second clips. Without the wait they would still be in use,
        // and a clip in use is kept whatever its play count.
        Frames(40);
    }
    for (int i = 30; i < 40; ++i) AudioManager::PlaySFX(ClipPath(i));
    Frames(40);
    ASSERT_TRUE(AudioManager::PlayBGM(ClipPath(0), 1, 1, true).IsPlaying());
    // One second is twice the length of clip 0, so only its looping keeps it in use by now.
    Frames(60);
    EXPECT_EQ(cache.Count(), 64u);

    ASSERT_TRUE(AudioManager::CacheAudio(ClipPath(64), true));
    // The 65th clip triggers an eviction down to 32, and then it is added itself: 32 + 1 = 33.
    EXPECT_EQ(cache.Count(), 33u);
    EXPECT_TRUE(cache.Contains(ClipPath(0))) << "a clip in use is never evicted";
    EXPECT_TRUE(cache.Contains(ClipPath(64)));
    for (int i = 40; i < 64; ++i) EXPECT_TRUE(cache.Contains(ClipPath(i))) << i;
    int keptOnce = 0;
    // The ten clips played once are tied, so the test counts the survivors and does not depend on
    // which ones they are.
    for (int i = 30; i < 40; ++i) keptOnce += cache.Contains(ClipPath(i)) ? 1 : 0;
    EXPECT_EQ(keptOnce, 7);  // 32 kept: clip 0, the 24 played twice and 7 of the 10 played once
    for (int i = 1; i < 30; ++i) EXPECT_FALSE(cache.Contains(ClipPath(i))) << i;
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, PlayBGMKeepsTheSameClipRunningUnlessForced) {
    rt();
    AudioPlayInfo first = AudioManager::PlayBGM("Sounds/Long");
    ASSERT_TRUE(first.IsPlaying());
    Frames(30);
    Engine::AudioSource* bgm = AudioManager::Instance().BGMSource();
    const float before = bgm->time();
    EXPECT_GT(before, 0.4f);

    // Asking for the clip that is already playing returns an invalid handle and leaves the running
    // play and its position alone.
    EXPECT_FALSE(AudioManager::PlayBGM("Sounds/Long").IsValid());
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_GE(bgm->time(), before);

    // The last argument forces a restart, visible below as a playback time that has fallen back.
    AudioPlayInfo forced = AudioManager::PlayBGM("Sounds/Long", 0.5f, 1, true, 0, true);
    EXPECT_TRUE(forced.IsPlaying());
    EXPECT_LT(bgm->time(), before);
    EXPECT_FLOAT_EQ(bgm->volume(), 0.5f);

    AudioManager::PlayBGM(ClipPath(1), 1, 1, false);
    EXPECT_EQ(bgm->clip()->name(), "C1");
    // The source itself is still playing, now with C1, but the handle belongs to the earlier play
    // and reports that it is over.
    EXPECT_FALSE(forced.IsPlaying());
}

TEST_F(AudioManagerTest, TheMusicListPlaysItsClipsInTurnAndEndsWithoutLoop) {
    rt();
    // The empty path and the missing clip are skipped, so C2 follows C1 directly.
    AudioPlayInfo first = AudioManager::PlayBGMList({ClipPath(1), "", "Sounds/Nope", ClipPath(2)}, 1, 1, false);
    ASSERT_TRUE(first.IsPlaying());
    Engine::AudioSource* bgm = AudioManager::Instance().BGMSource();
    EXPECT_EQ(bgm->clip()->name(), "C1");
    std::vector<std::string> heard{"C1"};
    // 120 frames are 2 s, enough for both half-second clips and a silent rest in which a wrong
    // repeat of C1 would be heard. A name is added only when it differs from the last one.
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        if (bgm->isPlaying() && bgm->clip() && bgm->clip()->name() != heard.back()) heard.push_back(bgm->clip()->name());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"C1", "C2"}));
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
    // A list that has played out leaves later music alone.
    AudioPlayInfo music = AudioManager::PlayBGM("Sounds/Long");
    Frames(10);
    // The invalid handle doubles as proof that the music is still running, as a stopped clip would
    // have been started again.
    EXPECT_FALSE(AudioManager::PlayBGM("Sounds/Long").IsValid());
    EXPECT_TRUE(music.IsPlaying());

    AudioManager::PlayBGMList({ClipPath(1), ClipPath(2)}, 1, 1, true);
    Frames(150);  // 2.5 s: around the list twice
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
    AudioManager::StopBGMList();
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, PlaysFiledUnderAKeyStopTogether) {
    rt();
    Engine::GameObject* owner = Engine::GameObject::Create("owner");
    AudioPlayInfo a = AudioManager::PlaySFX(owner, "Sounds/Long");
    // Looped, because the half-second clip would otherwise end by itself; the stop by key also
    // clears the clip from its source.
    AudioPlayInfo b = AudioManager::PlaySFX(owner, ClipPath(1), 1, 1, true);
    AudioPlayInfo other = AudioManager::PlaySFX("Sounds/Long");
    EXPECT_EQ(AudioManager::Instance().PlayList().PlayingCount(owner), 2u);

    AudioManager::StopAudio_TargetKey(owner);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_EQ(b.Source()->clip(), nullptr);
    EXPECT_TRUE(other.IsPlaying());

    AudioManager::StopAudio_PlayInfo(other);
    EXPECT_FALSE(other.IsPlaying());

    AudioPlayInfo music = AudioManager::PlayBGM("Sounds/Long");
    AudioPlayInfo effect = AudioManager::PlaySFX(owner, "Sounds/Long");
    AudioManager::StopAudio_All();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(AudioManagerTest, AStoppedPlayLeavesTheSourcesNextClipAlone) {
    rt();
    // A pool of one source forces the second play onto the source of the first. Stopping through
    // the old handle must then not silence the new play.
    AudioManager::Init(1, 64, 32);
    AudioPlayInfo old = AudioManager::PlaySFX(ClipPath(1));
    Frames(40);
    EXPECT_FALSE(old.IsPlaying());
    AudioPlayInfo next = AudioManager::PlaySFX(ClipPath(2));
    ASSERT_EQ(next.Source(), old.Source());
    old.Stop();
    AudioManager::StopAudio_PlayInfo(old);
    EXPECT_TRUE(next.IsPlaying());
}

TEST_F(AudioManagerTest, MutingEffectsMutesEveryPoolSourceAndSurvivesARestart) {
    rt();
    AudioManager::Init(64, 64, 32);
    EXPECT_FALSE(AudioManager::IsMuteSFX());
    AudioManager::SetIsMuteSFX(true);
    for (const auto& source : AudioManager::Instance().SFXPool()) EXPECT_TRUE(source->mute());
    EXPECT_FALSE(AudioManager::Instance().BGMSource()->mute());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("IsMuteSFX"), 1);

    Restart();
    rt();
    // The setting comes back from PlayerPrefs, and Init has to apply it to the newly built sources
    // as well as report it.
    AudioManager::Init(64, 64, 32);
    EXPECT_TRUE(AudioManager::IsMuteSFX());
    EXPECT_FALSE(AudioManager::IsMuteBGM());
    for (const auto& source : AudioManager::Instance().SFXPool()) EXPECT_TRUE(source->mute());

    AudioManager::SetIsMuteBGM(true);
    AudioManager::SetIsMuteSFX(false);
    EXPECT_TRUE(AudioManager::Instance().BGMSource()->mute());
    EXPECT_FALSE(AudioManager::Instance().SFXPool()[7]->mute());
}

TEST_F(AudioManagerTest, TheListenerFollowsItsTargetUntilTheTargetIsGone) {
    rt();
    Engine::GameObject* target = Engine::GameObject::Create("target");
    target->transform().SetPosition({1, 2, 3});
    AudioManager::SetListener_AutoPositioning(&target->transform());
    Engine::Transform& listener = AudioManager::Instance().Listener()->transform();
    // The listener jumps to the target at once, before any frame has run; later moves of the
    // target are picked up as frames pass.
    EXPECT_FLOAT_EQ(listener.position().y, 2);
    target->transform().SetPosition({4, 5, 6});
    Frames(2);
    EXPECT_FLOAT_EQ(listener.position().x, 4);

    Engine::Object::Destroy(target);
    Frames(2);
    // If the destroyed target were still followed, the frames below would overwrite this position.
    AudioManager::SetListener_Position({9, 9, 9});
    Frames(2);
    EXPECT_FLOAT_EQ(listener.position().z, 9);

    AudioManager::SetListener_AutoPositioning(nullptr);
    EXPECT_EQ(WarningsContaining("null"), 1);
}
