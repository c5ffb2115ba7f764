/*
 * Checks when a SoundTriggerEvent asks the AudioManager for the eat sound, and at what pitch. The
 * first fixture calls PlayEatSound directly on a bare component and moves time on in chosen steps.
 * The second instantiates the playable unit and sets animator triggers, so the request arrives
 * through animation events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/SlimeTypes.h"
#include "game/presentation/SoundTriggerEvent.h"
#include "studio/QuillfernTypes.h"
#include "studio/core/audio/AudioManager.h"
#include "tests/support/RuntimeFixture.h"

using Part = Slime::Ingame::Unit::EBodyPartType;
using Quillfern::Core::Audio::AudioManager;

namespace {

// How many gulps the audio manager has been asked to play so far.
unsigned Gulps() {
    // The clip's priority in the manager's cache serves as the count; a clip without an entry
    // counts as 0.
    auto* info = AudioManager::Instance().Cache().GetClipInfo("Sounds/EatSound");
    return info ? info->Priority() : 0;
}

}  // namespace

class SoundTriggerEventTest : public RuntimeFixture {
protected:
    void SetUp() override {
        rt();
        trigger = Engine::GameObject::Create("Slime")->AddComponent<Slime::SoundTriggerEvent>();
        trigger->Play();
    }
    // The pitch of the gulp started last.
    float LastGulpPitch() {
        // Takes the last playing source in pool order, or 0 when nothing plays.
        float pitch = 0;
        for (const auto& source : AudioManager::Instance().SFXPool())
            if (source->isPlaying()) pitch = source->pitch();
        return pitch;
    }

    Slime::SoundTriggerEvent* trigger = nullptr;
};

TEST_F(SoundTriggerEventTest, RapidMouthEatsClimbInPitchAndWrap) {
    // Steps of 0.05: the eleventh eat reaches 1.5, the twelfth starts over at 0.95 and the
    // thirteenth climbs again.
    const std::vector<float> expected{1.0f, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f, 1.45f, 1.5f, 0.95f, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) {
        trigger->PlayEatSound(Part::Mouth);
        EXPECT_NEAR(trigger->SoundPitch(), expected[i], 1e-5f) << i;
        EXPECT_NEAR(LastGulpPitch(), expected[i], 1e-5f) << i;
        // 0.12 s is long enough for the next eat not to be dropped, and short enough for the pitch
        // to go on climbing.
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
    // Now 0.1 s after the first gulp. The eat dropped at 0.05 s must not have restarted the
    // interval, or this one would be dropped too.
    Frames(1, 0.05);
    trigger->PlayEatSound(Part::Mouth);
    EXPECT_EQ(Gulps(), 2u);
}

TEST_F(SoundTriggerEventTest, OnlyThePlayingMouthGulps) {
    for (Part part : {Part::Unknown, Part::Left, Part::LeftBack, Part::Right, Part::RightBack}) {
        trigger->PlayEatSound(part);
        // The wide spacing makes sure that the silence comes from the body part and not from the
        // minimum interval.
        Frames(1, 0.2);
    }
    EXPECT_EQ(Gulps(), 0u);
    trigger->Stop();
    trigger->PlayEatSound(Part::Mouth);
    EXPECT_EQ(Gulps(), 0u);
    // 0.95 is the pitch before any gulp, and the first gulp steps it up to 1.0. Eats by other
    // parts or while stopped leave it alone.
    EXPECT_FLOAT_EQ(trigger->SoundPitch(), 0.95f);
    trigger->Play();
    trigger->PlayEatSound(Part::Mouth);
    EXPECT_EQ(Gulps(), 1u);
}

TEST_F(SoundTriggerEventTest, ALongDelayKeepsThePitchFlat) {
    // Three eats 0.12 s apart would give 1.0, 1.05 and 1.1 with the default delay; with 3 each one
    // gives 1.0.
    trigger->SetDelayTime(3);
    for (int i = 0; i < 3; ++i) {
        trigger->PlayEatSound(Part::Mouth);
        EXPECT_FLOAT_EQ(trigger->SoundPitch(), 1.0f);
        Frames(1, 0.12);
    }
    EXPECT_EQ(Gulps(), 3u);
}

// The real slime: its eat animations reach the gulp through the animator's events.
class SoundTriggerEventSlimeTest : public RuntimeFixture {
protected:
    void SetUp() override {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        _options.typeRegistrars.push_back(&Slime::RegisterTypes);
        rt();
        auto* origin = Engine::Resources::Load<Engine::GameObject>("Prefabs/Unit/PlayableUnit");
        ASSERT_NE(origin, nullptr);
        slime = Engine::Object::Instantiate(*origin);
        animator = slime->GetComponent<Engine::Animator>();
        sound = slime->GetComponent<Slime::SoundTriggerEvent>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(sound, nullptr);
        sound->Play();
        Frames(1);
    }
    // Eats with one part and lets its animation play out.
    void Eat(const std::string& trigger) {
        animator->SetTrigger(trigger);
        Frames(30);
    }

    Engine::GameObject* slime = nullptr;
    Engine::Animator* animator = nullptr;
    Slime::SoundTriggerEvent* sound = nullptr;
};

TEST_F(SoundTriggerEventSlimeTest, OnlyTheMouthsEatAnimationGulps) {
    for (const char* side : {"LeftEat", "LeftBackEat", "RightEat", "RightBackEat"}) {
        Eat(side);
        EXPECT_EQ(Gulps(), 0u) << side;
    }
    Eat("MouthEat");
    EXPECT_EQ(Gulps(), 1u);
    EXPECT_FLOAT_EQ(sound->SoundPitch(), 1.0f);
    Eat("MouthEat");
    EXPECT_EQ(Gulps(), 2u);
    EXPECT_TRUE(errors().empty());
    EXPECT_TRUE(warnings().empty());
}

TEST_F(SoundTriggerEventSlimeTest, AnEventNamingNoBodyPartIsLoggedAndSilent) {
    Engine::AnimationEvent event;
    // The matching function name makes the event count as handled, even though "Tail" is no body
    // part and only logs an error. The unknown function name below returns false and logs nothing,
    // so one error remains.
    event.functionName = "PlayEatSound";
    event.stringParameter = "Tail";
    EXPECT_TRUE(sound->OnAnimationEvent(event));
    event.functionName = "Footstep";
    EXPECT_FALSE(sound->OnAnimationEvent(event));
    EXPECT_EQ(Gulps(), 0u);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Tail"), std::string::npos);
}
