#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/presentation/SoundTriggerEvent.h"
#include "studio/core/audio/AudioManager.h"
#include "tests/support/RuntimeFixture.h"

using Part = Slime::Ingame::Unit::EBodyPartType;
using Quillfern::Core::Audio::AudioManager;

class SoundTriggerEventTest : public RuntimeFixture {
protected:
    void SetUp() override {
        rt();
        trigger = Engine::GameObject::Create("Slime")->AddComponent<Slime::SoundTriggerEvent>();
        trigger->Play();
    }
    // How many gulps have been started so far.
    unsigned Gulps() {
        auto* info = AudioManager::Instance().Cache().GetClipInfo("Sounds/EatSound");
        return info ? info->Priority() : 0;
    }
    // The pitch of the gulp started last.
    float LastGulpPitch() {
        float pitch = 0;
        for (const auto& source : AudioManager::Instance().SFXPool())
            if (source->isPlaying()) pitch = source->pitch();
        return pitch;
    }

    Slime::SoundTriggerEvent* trigger = nullptr;
};

TEST_F(SoundTriggerEventTest, RapidMouthEatsClimbInPitchAndWrap) {
    const std::vector<float> expected{1.0f, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f, 1.45f, 1.5f, 0.95f, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) {
        trigger->PlayEatSound(Part::Mouth);
        EXPECT_NEAR(trigger->SoundPitch(), expected[i], 1e-5f) << i;
        EXPECT_NEAR(LastGulpPitch(), expected[i], 1e-5f) << i;
        Frames(1, 0.12);
    }
    EXPECT_EQ(Gulps(), expected.size());
    const auto& pool = AudioManager::Instance().SFXPool();
    EXPECT_FLOAT_EQ(pool[0]->volume(), 0.35f);
}

TEST_F(SoundTriggerEventTest, TwoMouthEatsWithinTheIntervalPlayOneGulp) {
    trigger->PlayEatSound(Part::Mouth);
    Frames(1, 0.05);
    trigger->PlayEatSound(Part::Mouth);
    EXPECT_EQ(Gulps(), 1u);
    Frames(1, 0.05);
    trigger->PlayEatSound(Part::Mouth);
    EXPECT_EQ(Gulps(), 2u);
}

TEST_F(SoundTriggerEventTest, OnlyThePlayingMouthGulps) {
    for (Part part : {Part::Unknown, Part::Left, Part::LeftBack, Part::Right, Part::RightBack}) {
        trigger->PlayEatSound(part);
        Frames(1, 0.2);
    }
    EXPECT_EQ(Gulps(), 0u);
    trigger->Stop();
    trigger->PlayEatSound(Part::Mouth);
    EXPECT_EQ(Gulps(), 0u);
    EXPECT_FLOAT_EQ(trigger->SoundPitch(), 0.95f);
    trigger->Play();
    trigger->PlayEatSound(Part::Mouth);
    EXPECT_EQ(Gulps(), 1u);
}

TEST_F(SoundTriggerEventTest, ALongDelayKeepsThePitchFlat) {
    trigger->SetDelayTime(3);
    for (int i = 0; i < 3; ++i) {
        trigger->PlayEatSound(Part::Mouth);
        EXPECT_FLOAT_EQ(trigger->SoundPitch(), 1.0f);
        Frames(1, 0.12);
    }
    EXPECT_EQ(Gulps(), 3u);
}
