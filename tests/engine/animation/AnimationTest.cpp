/*
 * Plays one clip on an Animation component in frames of 0.125 s and reads the object's x scale to
 * see which moment of the clip was shown last. The clip lasts 0.5 s and takes the scale evenly
 * from 1 to 2, so each frame adds 0.25. Comparing scale with time() tells a rewound clock from a
 * pose that was left standing.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

class AnimationTest : public RuntimeFixture {
protected:
    AnimationTest() { UseContent(SLIME_SOURCE_DIR "/tests/engine/animation/content"); }

    Animation& Make(WrapMode wrap) {
        rt();
        GameObject* go = GameObject::Create("Icon");
        auto* animation = go->AddComponent<Animation>();
        // Turned off so that each test picks the frame in which play starts.
        animation->SetPlayAutomatically(false);
        animation->SetWrapMode(wrap);
        animation->SetClip(Resources::Load<AnimationClip>("Animations/Bump"));
        return *animation;
    }
    float Scale(Animation& a) { return a.transform().localScale().x; }
    void Step(int frames = 1) { Frames(frames, 0.125); }
};

TEST_F(AnimationTest, PlayRunsTheClipOnceAndStopsOnItsLastFrame) {
    Animation& a = Make(WrapMode::Once);
    ASSERT_NE(a.clip(), nullptr);
    EXPECT_FLOAT_EQ(a.clip()->length(), 0.5f);
    Step();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(Scale(a), 1.f);

    EXPECT_TRUE(a.Play());
    Step(2);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_NEAR(Scale(a), 1.5f, 1e-5);
    EXPECT_TRUE(a.Play());  // already playing: no rewind
    Step();
    EXPECT_NEAR(Scale(a), 1.75f, 1e-5);
    // From 0.375 s these three frames run past the end at 0.5 s: time goes back to 0, while the
    // scale keeps the last frame's 2.
    Step(3);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(a.time(), 0.f);
    EXPECT_NEAR(Scale(a), 2.f, 1e-5);
}

TEST_F(AnimationTest, StopRewindsAndLeavesTheObjectWhereItIs) {
    Animation& a = Make(WrapMode::Once);
    a.Play();
    Step(2);
    a.Stop();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(a.time(), 0.f);
    // A stopped animation writes no pose, so the scale stays at the 1.5 reached after 0.25 s
    // although time is 0.
    Step(2);
    EXPECT_NEAR(Scale(a), 1.5f, 1e-5);
    a.Play();  // stop, then play: from the beginning
    Step();
    EXPECT_NEAR(Scale(a), 1.25f, 1e-5);
}

TEST_F(AnimationTest, LoopKeepsPlayingAndDisablingStops) {
    Animation& a = Make(WrapMode::Loop);
    a.Play();
    Step(5);  // 0.625 s: 0.125 into the second loop
    EXPECT_TRUE(a.isPlaying());
    EXPECT_NEAR(Scale(a), 1.25f, 1e-5);
    a.gameObject().SetActive(false);
    EXPECT_FALSE(a.isPlaying());
}

TEST_F(AnimationTest, PlayAutomaticallyStartsWhenEnabledAndNoClipPlaysNothing) {
    rt();
    GameObject* go = GameObject::Create("Icon");
    // Inactive while it is put together, so that the later activation is what starts the clip.
    go->SetActive(false);
    auto* animation = go->AddComponent<Animation>();
    EXPECT_FALSE(animation->Play());
    animation->SetClip(Resources::Load<AnimationClip>("Animations/Bump"));
    go->SetActive(true);
    EXPECT_TRUE(animation->isPlaying());
}
