/*
 * Pins down the playback state of an audio source without a sound device. Tests build a source
 * with Source(), start it, then step frames of 1/60 s and compare isPlaying() and time() with
 * frame counts worked out from the clip lengths: Half lasts 30 frames and Quarter 15 at pitch 1.
 * FramesUntilSilent measures what is left to play, one-shots included. State changes made by calls
 * such as Play, Pause and Stop are visible at once, before the next frame.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace Engine;

// The null backend of headless runs: what plays is decided on the engine's real-time clock.
class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, HeadlessRunsUseTheNullBackend) {
    EXPECT_EQ(audio().backend().name(), "Null");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(AudioSourceTest, PlaysForTheClipLengthOverPitch) {
    struct Case {
        float pitch;
        int frames;  // at 60 frames per second, for a 0.5 s clip
    };
    // Frames are 0.5 s / |pitch| * 60, so pitch 2 gives 15 and pitch 0.5 gives 60. A negative
    // pitch lasts as long as its positive twin, and time() still counts upwards from zero.
    const Case cases[] = {{1, 30}, {2, 15}, {0.5f, 60}, {-1, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        Restart();
        AudioSource* source = Source(Clip("Sounds/Half"));
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        // Stopping one frame short and then stepping once more pins the end to an exact frame; a
        // check at the end alone would also accept a source that stopped early.
        Frames(c.frames - 1);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), (c.frames - 1) / 60.0f * std::fabs(c.pitch), 1e-4f);
        Frames(1);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, LoopingKeepsPlayingAndWrapsTime) {
    AudioSource* source = Source(Clip("Sounds/Quarter"));
    source->SetLoop(true);
    source->Play();
    Frames(60);  // four lengths and a bit
    EXPECT_TRUE(source->isPlaying());
    Frames(3);
    // After 63 frames (1.05 s) the source has finished four passes of 0.25 s and is 3 frames into
    // the fifth.
    EXPECT_NEAR(source->time(), 3 / 60.0f, 1e-4f);
    source->SetLoop(false);
    // Clearing the loop flag lets the current pass finish instead of cutting it off: 15 - 3 = 12
    // frames remain.
    EXPECT_EQ(FramesUntilSilent(*source), 12);  // the rest of the current pass
}

TEST_F(AudioSourceTest, DelayCountsBeforeTheClip) {
    AudioSource* source = Source(Clip("Sounds/Quarter"));
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.0f, 1e-6f);
    // The delay used up the first 30 frames, during which time() stayed at zero, so the full 15
    // frames of the clip are still to come.
    EXPECT_EQ(FramesUntilSilent(*source), 15);
}

TEST_F(AudioSourceTest, PauseHoldsTheClipUntilUnPauseOrPlay) {
    AudioSource* source = Source(Clip("Sounds/Half"));
    source->Play();
    Frames(10);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(100);
    // The 100 frames spent paused do not count; the position stays where frame 10 left it.
    EXPECT_NEAR(source->time(), 10 / 60.0f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(5);
    source->Pause();
    source->Play();  // resumes rather than restarting
    EXPECT_NEAR(source->time(), 15 / 60.0f, 1e-4f);
    // 10 frames before the first pause and 5 after it leave 15 of the clip's 30.
    EXPECT_EQ(FramesUntilSilent(*source), 15);
}

TEST_F(AudioSourceTest, AudioIgnoresTimeScale) {
    AudioSource* source = Source(Clip("Sounds/Half"));
    rt();
    Time::SetTimeScale(0);
    source->Play();
    // With a time scale of 0 game time stands still, yet the clip ends after its usual 30 frames.
    // The scale of 4 below does not shorten it either.
    EXPECT_EQ(FramesUntilSilent(*source), 30);
    Time::SetTimeScale(4);
    source->Play();
    EXPECT_EQ(FramesUntilSilent(*source), 30);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    AudioSource* held = Source(Clip("Sounds/Half"), "held");
    AudioSource* free = Source(Clip("Sounds/Half"), "free");
    free->SetIgnoreListenerPause(true);
    held->Play();
    free->Play();
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    Frames(40);
    EXPECT_TRUE(held->isPlaying());  // still playing, only held
    EXPECT_EQ(held->time(), 0.0f);
    EXPECT_FALSE(free->isPlaying());
    AudioListener::SetPause(false);
    // The held source made no progress during the 40 paused frames, so its whole length is left.
    // The free one ran out of its 30 frames within them.
    EXPECT_EQ(FramesUntilSilent(*held), 30);
}

TEST_F(AudioSourceTest, StopAndDisableEndPlayback) {
    AudioSource* source = Source(Clip("Sounds/Half"));
    source->SetLoop(true);
    source->Play();
    Frames(2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // refused on an inactive object
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("disabled"), std::string::npos);
}

TEST_F(AudioSourceTest, PlayWithoutClipWarnsAndStaysSilent) {
    AudioSource* source = Source(nullptr);
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    // One warning comes from Play without a clip and one from PlayOneShot with null.
    EXPECT_EQ(warnings().size(), 2u);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheSourcesClip) {
    AudioSource* source = Source(Clip("Sounds/Half"));
    source->PlayOneShot(Clip("Sounds/Quarter"), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // A one-shot makes the source count as playing but does not move time(), which follows the
    // source's own clip.
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(FramesUntilSilent(*source), 15);

    source->Play();
    Frames(10);
    source->PlayOneShot(Clip("Sounds/Half"));
    EXPECT_NEAR(source->time(), 10 / 60.0f, 1e-4f);
    // At frame 10 the clip has 20 frames left while the new one-shot has 30, and the source counts
    // as playing until the longer one ends.
    EXPECT_EQ(FramesUntilSilent(*source), 30);  // the one-shot outlasts the clip
}

TEST_F(AudioSourceTest, ChangingOrUnloadingTheClipStopsTheSource) {
    AudioSource* source = Source(Clip("Sounds/Half"));
    source->Play();
    source->SetClip(Clip("Sounds/Half"));  // the same clip: keeps playing
    EXPECT_TRUE(source->isPlaying());
    source->SetClip(Clip("Sounds/Quarter"));
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(Clip("Sounds/Quarter"));
    // The unloaded clip is both the source's clip and its one-shot, so both must end here, and
    // clip() must read null rather than point at a destroyed object. The frame stepped afterwards
    // checks that the module copes with the missing clip.
    Resources::UnloadAsset(Clip("Sounds/Quarter"));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
    Frames(1);
}

TEST_F(AudioSourceTest, PrefabSourcePlaysOnAwakeWithSaneValues) {
    rt();
    auto* prefab = Resources::Load<GameObject>("Prefabs/Speaker");
    ASSERT_NE(prefab, nullptr);
    EXPECT_FALSE(prefab->GetComponent<AudioSource>()->isPlaying());  // templates never run
    GameObject* speaker = Object::Instantiate(*prefab);
    auto* source = speaker->GetComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    // The prefab file asks for volume 7, so content values are clamped just as the setter clamps
    // them.
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_EQ(FramesUntilSilent(*source), 15);  // pitch 2 from content
    Object::Destroy(speaker);
    Frames(1);
    EXPECT_TRUE(errors().empty());
}

TEST_F(AudioSourceTest, SettersKeepTheEngineRanges) {
    AudioSource* source = Source(nullptr);
    source->SetVolume(2);
    source->SetPitch(-9);
    source->SetSpatialBlend(-1);
    source->SetSpread(400);
    source->SetPriority(999);
    source->SetMinDistance(-5);
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_EQ(source->pitch(), -3.0f);
    EXPECT_EQ(source->spatialBlend(), 0.0f);
    EXPECT_EQ(source->spread(), 360.0f);
    EXPECT_EQ(source->priority(), 256);
    EXPECT_EQ(source->minDistance(), 0.0f);
}

TEST_F(AudioSourceTest, SetTimeSeeksWithinTheClip) {
    AudioSource* source = Source(Clip("Sounds/Half"));
    source->SetTime(0.2f);  // not playing: nothing to seek
    EXPECT_EQ(source->time(), 0.0f);
    source->Play();
    source->SetTime(0.25f);
    // Seeking to 0.25 s of a 0.5 s clip leaves 0.25 s, or 15 frames.
    EXPECT_EQ(FramesUntilSilent(*source), 15);
}
