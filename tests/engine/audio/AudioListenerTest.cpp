/*
 * Checks which listener the audio module reports as active and how the global volume behaves.
 * Disabling or destroying a listener changes the answer at once, with no frame stepped in between.
 * The volume is static and belongs to the engine run, not to a listener object.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace Engine;

class AudioListenerTest : public AudioFixture {};

TEST_F(AudioListenerTest, EarliestEnabledListenerIsHeardAndASecondIsWarned) {
    rt();
    EXPECT_EQ(audio().activeListener(), nullptr);
    auto* first = GameObject::Create("first")->AddComponent<AudioListener>();
    auto* second = GameObject::Create("second")->AddComponent<AudioListener>();
    EXPECT_EQ(audio().activeListener(), first);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("There are 2 audio listeners"), std::string::npos);
    // The second listener takes over here, although it was passed over while the earlier one was
    // enabled.
    first->SetEnabled(false);
    EXPECT_EQ(audio().activeListener(), second);
    Object::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(audio().activeListener(), nullptr);
}

TEST_F(AudioListenerTest, VolumeIsGlobalAndClamped) {
    rt();
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(0.25f);
    EXPECT_EQ(AudioListener::volume(), 0.25f);
    AudioListener::SetVolume(3);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    Restart();
    rt();
    EXPECT_EQ(AudioListener::volume(), 1.0f);  // a fresh engine starts at full volume
}
