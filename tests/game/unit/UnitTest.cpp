/*
 * Checks the slime's life through one scene built in code: eating and levelling, hunger,
 * detection, presses, scale, throwing prey back out, movement and effects. A test usually calls
 * Start, creates prey and then either hands them to the eat event hub or places them inside a
 * trigger volume and runs frames, so rules can be tested with or without physics. Eats and
 * level-ups are written to one shared log, which also shows their order. Experience and level go
 * up with eating and come down again as prey are popped for throwing.
 */
#include "game/unit/Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Outline.h"
#include "game/SlimeTypes.h"
#include "game/prey/StandingObject.h"
#include "game/unit/UnitEatEvent.h"
#include "studio/QuillfernTypes.h"
#include "tests/support/JsonScene.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TestContent.h"

using nlohmann::json;
using Slime::Ingame::Unit;
using Slime::Ingame::UnitEatEvent;
using Slime::Ingame::Prey::PreyBase;
using Slime::Ingame::Prey::PreyRarityType;
using Slime::Ingame::Prey::StandingObject;
using Part = Unit::EBodyPartType;

namespace {

// Describes a child object with a sphere trigger and one further component that reacts to it. The
// slime is built at the origin, so the position is also the place in the world.
json Trigger(const char* name, Engine::Vector3 at, float radius, json component) {
    return {{"name", name},
            {"transform", {{"position", {at.x, at.y, at.z}}}},
            {"components", {{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", radius}}, component}}};
}

// The reference to the hub has no object name before the #, which means the root of the built
// scene: the hub sits on the slime, not on the volume.
json EatVolume(const char* name, Engine::Vector3 at, const char* part) {
    return Trigger(name, at, 0.5f,
                   {{"type", "UnitEatCollider"},
                    {"_bodyPartType", part},
                    {"_unitEatEvent", "#UnitEatEvent"},
                    {"_npcLayerMask", {"Prey"}}});
}

// Entry n - 1 is the experience needed to leave level n, so level 4 needs 10.
const std::vector<int> NEEDS = {4, 6, 8, 10, 20};
// A constant scale keeps the volumes, which are children of the slime, in place when it levels up.
const std::vector<float> SCALES = {1, 1, 1, 1, 1};

// The slime of these tests: mouth ahead (z 3), left side volume (x -3), detection volume behind
// (z -20), pop point above. Prey are placed into those volumes to touch them.
class UnitTest : public RuntimeFixture {
protected:
    UnitTest() {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        _options.typeRegistrars.push_back(&Slime::RegisterTypes);
        // The global settings are read from this content, so it is set before the runtime starts
        // and before the slime is built.
        UseContent(TestContent::Make(dataDir() / "content",
                                     {{"Settings/StageGlobalSettings",
                                       {{"$type", "StageGlobalSettings"}, {"_throwExcludeConditionLevel", 2}}}}));
        rt();
        // The body is kinematic and has no gravity, so the slime stays at the origin and prey can
        // be placed at fixed coordinates. Two of the effects do not play on awake, so when one is
        // playing a call must have started it.
        auto* go = JsonScene::Build(
            {{"name", "Slime"},
             {"layer", "Unit"},
             {"components",
              {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
               {{"type", "SphereCollider"}, {"radius", 0.5}},
               {{"type", "UnitEatEvent"}},
               {{"type", "Unit"},
                {"_rigidbody", "#Rigidbody"},
                {"_directionTF", "Direction"},
                {"_mouthTF", "Direction/MouthPoint"},
                {"_popPoint", "PopPoint"},
                {"_eatColList", {"Mouth#UnitEatCollider", "Left#UnitEatCollider"}},
                {"_bodyCol", "#SphereCollider"},
                {"_detectReceiver", "Detect#TriggerReceiver"},
                {"_fxDie", "Direction/FxDie#ParticleSystem"},
                {"_fxUpgraedStartLevel", "Direction/FxStartLevel#ParticleSystem"},
                {"_fxUpgradeTime", "Direction/FxTime#ParticleSystem"},
                {"_npcLayerMask", {"Prey"}}}}},
             {"children",
              {{{"name", "Direction"},
                {"children",
                 {{{"name", "MouthPoint"}, {"transform", {{"position", {0, 0, 1}}}}},
                  {{"name", "FxDie"}, {"components", {{{"type", "ParticleSystem"}}}}},
                  {{"name", "FxStartLevel"},
                   {"components", {{{"type", "ParticleSystem"}, {"main", {{"playOnAwake", false}}}}}}},
                  {{"name", "FxTime"},
                   {"components", {{{"type", "ParticleSystem"}, {"main", {{"playOnAwake", false}}}}}}}}}},
               {{"name", "PopPoint"}, {"transform", {{"position", {0, 3, 0}}}}},
               EatVolume("Mouth", {0, 0, 3}, "Mouth"),
               EatVolume("Left", {-3, 0, 0}, "Left"),
               Trigger("Detect", {0, 0, -20}, 3, {{"type", "TriggerReceiver"}, {"_layerMask", {"Prey"}}})}}});
        unit = go->GetComponent<Unit>();
        hub = go->GetComponent<UnitEatEvent>();
        // Logs the prey's name and the experience gained, cut to a whole number. The level-up
        // handler below writes to the same list, so a test can compare the order of both.
        unit->EatToNpcEvent.Add(
            [this](PreyBase& p, float exp) { events.push_back(p.name() + " " + std::to_string(int(exp))); });
        unit->LevelUpEvent.Add([this] { events.push_back("levelup " + std::to_string(unit->Level())); });
    }

    // By default the prey stands at x 100, outside all the volumes, and is eaten only when a test
    // does so by hand. The extra fields overwrite the defaults, including the collider list. Init
    // runs last, on the finished object.
    StandingObject& Prey(const std::string& name, int level, int exp, json extra = json::object(),
                         Engine::Vector3 at = {100, 0, 0}, json components = json::array(),
                         json children = json::array()) {
        json prey = {
            {"type", "StandingObject"}, {"_level", level}, {"_experience", exp}, {"_colliders", {"#SphereCollider"}}};
        prey.update(extra);
        components.insert(components.begin(), json{{"type", "SphereCollider"}, {"radius", 0.3}});
        // The prey component goes after the others, so that what it refers to, such as an outline,
        // is listed before it.
        components.push_back(prey);
        auto* go = JsonScene::Build({{"name", name},
                                     {"layer", "Prey"},
                                     {"transform", {{"position", {at.x, at.y, at.z}}}},
                                     {"components", components},
                                     {"children", children}});
        auto* p = go->GetComponent<StandingObject>();
        p->Init();
        return *p;
    }

    // May be called again within a test: it sets the level anew and starts from zero experience.
    void Start(int level, std::vector<int> needs = NEEDS) {
        unit->Init(level, SCALES, needs);
        unit->Play();
    }

    // Goes straight to the hub, past the trigger volumes and their layer mask, so no frame has to
    // run first.
    void Eat(PreyBase& prey, Part part = Part::Mouth) { hub->OnCheckNpcEatenEvent(part, prey); }

    Unit* unit = nullptr;
    UnitEatEvent* hub = nullptr;
    std::vector<std::string> events;
};

TEST_F(UnitTest, OneEatGainsAtMostOneLevelAndReportsTheEatFirst) {
    Start(4);
    Eat(Prey("a", 3, 8));
    EXPECT_EQ(unit->Level(), 4);
    EXPECT_FLOAT_EQ(unit->Exp(), 8);
    // 8 + 5 is 13. Level 4 needs 10, so the slime reaches level 5 and keeps 3.
    Eat(Prey("b", 3, 5));
    EXPECT_EQ(unit->Level(), 5);
    EXPECT_FLOAT_EQ(unit->Exp(), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"a 8", "b 5", "levelup 5"}));

    Start(1);
    events.clear();
    // 100 - 4 leaves 96, far more than the 6 that level 2 needs, but the rest does not raise the
    // level again within the same eat.
    Eat(Prey("big", 1, 100));
    EXPECT_EQ(unit->Level(), 2);
    EXPECT_FLOAT_EQ(unit->Exp(), 96);
    EXPECT_EQ(events, (std::vector<std::string>{"big 100", "levelup 2"}));
}

TEST_F(UnitTest, ExperienceFollowsTheFactorsAndTheSpecialRule) {
    struct Case {
        const char* name;
        PreyRarityType rarity;
        int preyLevel, preyExp, unitLevel;
        float expUpFactor, bonusFactor;
        float gained;
    };
    const std::vector<int> needs = {4, 6, 20, 30, 40};
    // The special prey gives 8, which is 0.4 of the 20 needed at level 3, and not its own 100. The
    // bonus set for level 4 turns 10 into 10 * 1.5 = 15 and does not reach a level 5 prey. A
    // factor of 2 doubles 3 to 6, and an elite prey gives its plain 3.
    for (const Case& c : {Case{"special", PreyRarityType::Special, 3, 100, 3, 1, 0, 8},
                          Case{"bonus", PreyRarityType::Default, 4, 10, 5, 1, 0.5f, 15},
                          Case{"no bonus", PreyRarityType::Default, 5, 10, 5, 1, 0.5f, 10},
                          Case{"factor", PreyRarityType::Default, 1, 3, 5, 2, 0, 6},
                          Case{"elite", PreyRarityType::Elite, 1, 3, 5, 1, 0, 3}}) {
        // Starting over clears the experience, and no gain here reaches the need of its level, so
        // Exp() is exactly what this one prey gave.
        Start(c.unitLevel, needs);
        unit->SetExpUpFactor(c.expUpFactor);
        unit->SetBonusExpUpFactor(4, c.bonusFactor);
        auto& prey = Prey(c.name, c.preyLevel, c.preyExp, {{"_rarityType", ToString(c.rarity)}});
        Eat(prey);
        EXPECT_FLOAT_EQ(unit->Exp(), c.gained) << c.name;
        // The prey keeps the gained amount as its throw damage, not the experience it was set up
        // with.
        EXPECT_FLOAT_EQ(prey.ThrowDamage(), c.gained) << c.name;
    }
}

TEST_F(UnitTest, NoLevelUpAtTheTopOfTheLadder) {
    Start(5);
    // Level 5 is the last of five entries. The 150 collected are well over its 20, yet nothing is
    // subtracted and the log holds only the three eats.
    for (int i = 0; i < 3; ++i) Eat(Prey("p" + std::to_string(i), 1, 50));
    EXPECT_EQ(unit->Level(), 5);
    EXPECT_FLOAT_EQ(unit->Exp(), 150);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(UnitTest, EatingIsRefusedOutOfControlForTooBigPreyAndTwice) {
    Start(2);
    // Prey one level above the slime are refused. The ratio and swallow tests show that an equal
    // or lower level is accepted.
    auto& big = Prey("big", 3, 1);
    Eat(big);
    EXPECT_FALSE(big.IsEaten());
    auto& small = Prey("small", 1, 1);
    unit->SetIsOutOfControl(true);
    Eat(small);
    EXPECT_FALSE(small.IsEaten());
    unit->SetIsOutOfControl(false);
    Eat(small);
    // The same prey reported by a second volume must not count again, since two volumes can touch
    // it in the same step.
    Eat(small, Part::Left);
    EXPECT_TRUE(small.IsEaten());
    EXPECT_EQ(events, (std::vector<std::string>{"small 1"}));
}

TEST_F(UnitTest, AnUnnamedBodyPartLogsAndStillEats) {
    Start(2);
    auto& prey = Prey("p", 1, 2);
    // 42 matches no body part. The feedback step logs that no such state exists, but the prey is
    // still eaten.
    Eat(prey, static_cast<Part>(42));
    EXPECT_TRUE(prey.IsEaten());
    EXPECT_EQ(errors(), (std::vector<std::string>{"[Unit - _FeedBackEatToPrey] 해당 State가 존재하지 않습니다."}));
}

TEST_F(UnitTest, SwallowedPreyFliesIntoTheMouthAndIsDigested) {
    Start(2);
    auto& prey = Prey("p", 2, 1, json::object(), {0, 0, 10});
    Eat(prey);
    // After 0.08 s the prey is between its start at z 10 and the mouth at z 1, and already
    // shrinking.
    Frames(4, 0.02);
    const float z = prey.transform().position().z;
    EXPECT_LT(z, 10);
    EXPECT_GT(z, 1);
    EXPECT_LT(prey.transform().localScale().x, 1);
    // At 0.2 s the flight is over: the prey is a child of the mouth point and sits exactly on it,
    // so it moves with the slime from then on.
    Frames(6, 0.02);
    EXPECT_EQ(prey.transform().parent(), unit->transform().Find("Direction/MouthPoint"));
    EXPECT_EQ(prey.transform().localPosition(), Engine::Vector3::zero());
    // By 0.8 s digestion has ended and the object is switched off.
    Frames(30, 0.02);
    EXPECT_FALSE(prey.gameObject().activeSelf());
}

TEST_F(UnitTest, MouthEatsAPreyItGrewIntoWhileASideVolumeWaitsForANewEntry) {
    // Both prey are one level too big, so they are inside their volumes for some time without
    // being eaten.
    Start(2);
    auto& atSide = Prey("side", 3, 1, json::object(), {-3, 0, 0});
    auto& atMouth = Prey("mouth", 3, 1, json::object(), {0, 0, 3});
    // A collider on the prey layer with no prey behind it. The mouth touches it as well and has to
    // pass over it without logging an error.
    auto* stranger = JsonScene::Build({{"name", "Stranger"},
                                       {"layer", "Prey"},
                                       {"transform", {{"position", {0, 0, 3}}}},
                                       {"components", {{{"type", "SphereCollider"}, {"radius", 0.3}}}}});
    ASSERT_NE(stranger, nullptr);
    Frames(3, 0.02);
    EXPECT_TRUE(events.empty());

    // Neither prey moves here. The mouth looks again at what is already inside it, while the side
    // volume acts only when something enters.
    unit->SetLevel(3);
    Frames(3, 0.02);
    EXPECT_TRUE(atMouth.IsEaten());
    EXPECT_FALSE(atSide.IsEaten());

    // Taking the prey out and putting it back makes a new entry. The frames in between are needed
    // for the volume to notice that it left.
    atSide.transform().SetPosition({100, 0, 0});
    Frames(2, 0.02);
    atSide.transform().SetPosition({-3, 0, 0});
    Frames(2, 0.02);
    EXPECT_TRUE(atSide.IsEaten());
    EXPECT_TRUE(errors().empty());
}

TEST_F(UnitTest, EatVolumesIgnoreLayersOutsideTheirMask) {
    Start(3);
    auto& prey = Prey("p", 1, 1, json::object(), {0, 0, 3});
    // The layer changes before any frame runs, so the mouth at z 3 never meets the prey on a layer
    // in its mask.
    prey.gameObject().SetLayer(Engine::LayerMask::NameToLayer("Default"));
    Frames(3, 0.02);
    EXPECT_FALSE(prey.IsEaten());
}

TEST_F(UnitTest, DetectionOutlinesNearbyPreyAndFeedsTheHungerTimer) {
    Start(3);
    auto& big = Prey("big", 4, 1, json::object(), {100, 0, 0});
    auto& near = Prey("near", 2, 1, {{"_outlinable", "#Outline"}}, {100, 0, 0}, {{{"type", "Outline"}}});
    auto* outline = near.GetComponent<Engine::Outline>();
    // Switched off by hand, so that finding it on later proves detection did it.
    outline->SetEnabled(false);
    Frames(350, 0.02);  // 7 s
    ASSERT_TRUE(unit->IsHungry());

    // A level 4 prey is too big for this slime, so having it close by does not end the hunger.
    big.transform().SetPosition({0, 0, -20});
    Frames(2, 0.02);
    EXPECT_TRUE(unit->IsHungry());

    // This one can be eaten. Being within the detection volume is enough to reset the hunger
    // timer, with no meal needed.
    near.transform().SetPosition({1, 0, -20});
    Frames(2, 0.02);
    EXPECT_TRUE(outline->enabled());
    EXPECT_FALSE(unit->IsHungry());

    near.transform().SetPosition({100, 0, 0});
    Frames(2, 0.02);
    EXPECT_FALSE(outline->enabled());
}

TEST_F(UnitTest, HungerComesSixSecondsAfterTheLastMeal) {
    Start(3);
    // 290 frames are 5.8 s, and the 15 that follow make 6.1 s, so the limit of 6 s lies between
    // the two checks.
    Frames(290, 0.02);
    EXPECT_FALSE(unit->IsHungry());
    Frames(15, 0.02);
    EXPECT_TRUE(unit->IsHungry());
    Eat(Prey("p", 1, 1));
    EXPECT_FALSE(unit->IsHungry());
    // Another 6.1 s pass, enough for hunger to return. The refresh restarts the timer without a
    // meal.
    Frames(305, 0.02);
    unit->RefreshHungryCheck();
    EXPECT_FALSE(unit->IsHungry());
}

TEST_F(UnitTest, ReleaseEndsDetectionAndClearsTheEvents) {
    Start(3);
    // After this the mouth no longer eats what lies in it. The direct call further down still gets
    // through to the prey, but the handlers are gone, so the log stays empty.
    unit->Releaes();
    auto& prey = Prey("p", 1, 1, json::object(), {0, 0, 3});
    Frames(3, 0.02);
    EXPECT_FALSE(prey.IsEaten());
    Eat(prey);
    EXPECT_TRUE(prey.IsEaten());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(unit->transform().Find("Detect")->gameObject().activeSelf());
}

TEST_F(UnitTest, APressBlocksEatingAndAnotherWaitsForTheCoolDown) {
    Start(3);
    unit->Press();
    Frames(10, 0.02);
    auto& first = Prey("first", 1, 1);
    // 0.2 s into the press, which lasts one second, eating is refused.
    Eat(first);
    EXPECT_FALSE(first.IsEaten());
    Frames(41, 0.02);  // the press ended at 1 s
    Eat(first);
    EXPECT_TRUE(first.IsEaten());

    Frames(25, 0.02);  // 0.5 s after the end
    // Too early: the cool-down is still running, so this press is ignored and the next prey can be
    // eaten.
    unit->Press();
    auto& second = Prey("second", 1, 1);
    Eat(second);
    EXPECT_TRUE(second.IsEaten());

    Frames(15, 0.02);  // 0.8 s after the end
    // 0.8 s is past the cool-down, so this press takes hold and blocks eating again.
    unit->Press();
    auto& third = Prey("third", 1, 1);
    Eat(third);
    EXPECT_FALSE(third.IsEaten());
    // Ends the running press early, and the refused prey can be eaten at once.
    unit->CheckCancelPress();
    Eat(third);
    EXPECT_TRUE(third.IsEaten());
}

TEST_F(UnitTest, ScaleTweensToTheLevelAndCallsBackOnce) {
    unit->Init(1, {1, 2, 4}, NEEDS);
    EXPECT_FLOAT_EQ(unit->transform().localScale().x, 1);
    int done = 0;
    unit->UpdateScale(3, true, [&] { ++done; });
    // 0.18 s is partway through the growth, so the scale is between 1 and 4. At 0.38 s it is
    // finished and the callback has run once.
    Frames(9, 0.02);
    const float mid = unit->transform().localScale().x;
    EXPECT_GT(mid, 1);
    EXPECT_LT(mid, 4);
    unit->Press();  // refused while growing
    Frames(10, 0.02);
    EXPECT_FLOAT_EQ(unit->transform().localScale().x, 4);
    EXPECT_EQ(done, 1);
    unit->Play();
    auto& prey = Prey("p", 1, 1);
    // This succeeds because the press above did not take hold; a running press would block it.
    Eat(prey);
    EXPECT_TRUE(prey.IsEaten());
    // Levels outside the ladder clamp: 0 gives the first scale and 9 the last.
    EXPECT_FLOAT_EQ(unit->GetScaleFromLevel(0), 1);
    EXPECT_FLOAT_EQ(unit->GetScaleFromLevel(9), 4);
}

TEST_F(UnitTest, ShrinkFloorRaisesTheLevelAtOnce) {
    unit->Init(1, {1, 2, 4}, NEEDS);
    // The floor is above the current level, so level and scale jump to it in the call itself, with
    // no frames run and no tween.
    unit->SetDownMinLevel(3);
    EXPECT_EQ(unit->Level(), 3);
    EXPECT_FLOAT_EQ(unit->transform().localScale().x, 4);
}

TEST_F(UnitTest, ThrowListFoldsEveryFourthCandidateIntoTheNext) {
    // A need of 1000 keeps the meals, 28 experience in all, from raising the level and changing
    // the outcome.
    Start(3, {1000});
    for (int i = 1; i <= 7; ++i) Eat(Prey("p" + std::to_string(i), 3, i));
    unit->ReadyThrow();
    ASSERT_EQ(unit->GetThrowObjectCount(), 6);
    std::vector<float> damages;
    while (PreyBase* p = unit->PopThrowObject()) damages.insert(damages.begin(), p->ThrowDamage());
    // The fourth prey is dropped from the list and its 4 is added to the fifth, making 9, so seven
    // prey leave six. Popping takes from the end, which is why the loop inserts at the front to
    // get the eating order back.
    EXPECT_EQ(damages, (std::vector<float>{1, 2, 3, 9, 6, 7}));
    EXPECT_FALSE(unit->HasThrowObject());
    EXPECT_EQ(unit->PopThrowObject(), nullptr);
}

TEST_F(UnitTest, ThrowListSkipsSmallPreyOfABigSlimeAndSortsByLevel) {
    // The tiny prey is three levels below the slime and is left out. The level 3 prey is two below
    // and stays.
    Start(5, {1000});
    Eat(Prey("tiny", 2, 1));
    Eat(Prey("five", 5, 1));
    Eat(Prey("three", 3, 1));
    unit->ReadyThrow();
    ASSERT_EQ(unit->GetThrowObjectCount(), 2);
    // The highest level comes out first, although this prey was eaten before the level 3 one.
    EXPECT_EQ(unit->PopThrowObject()->name(), "five");
    EXPECT_EQ(unit->PopThrowObject()->name(), "three");
    // ReadyThrow also switches off the mouth volume, so nothing is swallowed while throwing.
    EXPECT_FALSE(unit->transform().Find("Mouth")->gameObject().activeSelf());
}

TEST_F(UnitTest, ThrowingDropsOneLevelAtATimeDownToTheFloor) {
    Start(4);
    Eat(Prey("a", 3, 8));
    Eat(Prey("b", 3, 5));  // level 5, exp 3
    unit->ReadyThrow();
    PreyBase* b = unit->PopThrowObject();
    ASSERT_NE(b, nullptr);
    // Both prey have the same level, so the one eaten last comes out first.
    EXPECT_EQ(b->name(), "b");
    // Popping also moves the prey, from the mouth to the pop point above the slime.
    EXPECT_EQ(b->transform().position(), Engine::Vector3(0, 3, 0));
    // Giving back 5 from 3 falls below zero, so the slime drops to level 4 and that level's need
    // of 10 is added.
    EXPECT_EQ(unit->Level(), 4);
    EXPECT_FLOAT_EQ(unit->Exp(), 8);  // 3 - 5 + 10
    unit->PopThrowObject();
    // Reaching exactly zero drops a level too: 8 - 8 is 0, and the 8 needed at level 3 is added.
    EXPECT_EQ(unit->Level(), 3);
    EXPECT_FLOAT_EQ(unit->Exp(), 8);  // 8 - 8 + 8
}

TEST_F(UnitTest, SurroundingSwallowTakesEachOverlappingPreyOnceAndSilently) {
    unit->Init(3, SCALES, NEEDS);
    auto& twoColliders =
        Prey("two", 2, 4, {{"_colliders", {"#SphereCollider", "Part#SphereCollider"}}}, {1, 0, 0}, json::array(),
             {{{"name", "Part"},
               {"transform", {{"position", {0.2, 0, 0}}}},
               {"components", {{{"type", "SphereCollider"}, {"radius", 0.3}}}}}});
    auto& tooBig = Prey("big", 4, 1, json::object(), {0, 1, 0});
    auto& otherLayer = Prey("other", 1, 1, json::object(), {0, -1, 0});
    otherLayer.gameObject().SetLayer(Engine::LayerMask::NameToLayer("Default"));
    int eaten = 0;
    twoColliders.OnEaten.Add([&](PreyBase&) { ++eaten; });
    // One frame runs between placing the prey and the sweep, so physics has taken in where they
    // are.
    Frames(1, 0.02);

    unit->SwallowSurroundingRange();
    EXPECT_EQ(eaten, 1);
    EXPECT_TRUE(twoColliders.IsEaten());
    EXPECT_FLOAT_EQ(twoColliders.ThrowDamage(), 4);
    // Swallowed prey vanish at once instead of flying to the mouth as a normal eat does.
    EXPECT_FALSE(twoColliders.gameObject().activeSelf());
    EXPECT_FALSE(tooBig.IsEaten());
    EXPECT_FALSE(otherLayer.IsEaten());
    // Silent means no experience and no events. The prey still gets its throw damage and, as the
    // count below shows, a place in the throw list.
    EXPECT_FLOAT_EQ(unit->Exp(), 0);
    EXPECT_TRUE(events.empty());
    unit->ReadyThrow();
    EXPECT_EQ(unit->GetThrowObjectCount(), 1);
}

TEST_F(UnitTest, MoveSetsTheHorizontalVelocityAndKeepsTheVertical) {
    auto* body = unit->GetComponent<Engine::Rigidbody>();
    // The fixture's body is kinematic; this test switches that off to work with velocities.
    body->SetIsKinematic(false);
    body->SetVelocity({0, -2, 0});
    unit->SetMoveSpeed(4);
    unit->SetMoveMutliplier(1.5f);
    EXPECT_FLOAT_EQ(unit->MoveSpeed(), 6);
    unit->Move({1, 0});
    // 4 * 1.5 is 6 along x. The fall of -2 has to survive both Move and StopMove, or steering
    // would cancel gravity.
    EXPECT_EQ(body->velocity(), Engine::Vector3(6, -2, 0));
    unit->StopMove();
    EXPECT_EQ(body->velocity(), Engine::Vector3(0, -2, 0));
}

TEST_F(UnitTest, DyingRaisesTheEventAndLeavesTheEffectBehind) {
    int died = 0;
    unit->DieEvent.Add([&] { ++died; });
    // The effect is looked up beforehand, because dying detaches it and the path under the slime
    // no longer leads to it.
    Engine::Ref<Engine::ParticleSystem> fx(
        unit->transform().Find("Direction/FxDie")->gameObject().GetComponent<Engine::ParticleSystem>());
    unit->Die();
    EXPECT_EQ(died, 1);
    // Detached, the effect can go on playing even if the slime is removed.
    EXPECT_EQ(fx->transform().parent(), nullptr);
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(UnitTest, UpgradesPlayTheirOwnEffect) {
    using Slime::Ingame::UI::Upgrade::UpgradeType;
    auto fx = [&](const char* name) {
        return unit->transform()
            .Find(std::string("Direction/") + name)
            ->gameObject()
            .GetComponent<Engine::ParticleSystem>();
    };
    // The slime has no effect object for this upgrade, and Unknown has none either. Both calls
    // must leave the other effects alone.
    unit->PlayUpgrade(UpgradeType::Exp);  // no effect in this slime
    unit->PlayUpgrade(UpgradeType::Unknown);
    EXPECT_FALSE(fx("FxStartLevel")->isPlaying());
    EXPECT_FALSE(fx("FxTime")->isPlaying());
    unit->PlayUpgrade(UpgradeType::Time);
    EXPECT_TRUE(fx("FxTime")->isPlaying());
    EXPECT_FALSE(fx("FxStartLevel")->isPlaying());
    unit->PlayUpgrade(UpgradeType::StartLevel);
    EXPECT_TRUE(fx("FxStartLevel")->isPlaying());
}

TEST_F(UnitTest, ProgressAndMouthPoint) {
    Start(2);
    Eat(Prey("p", 1, 3));
    // Level 2 plus 3 of the 6 needed gives 2.5: the whole part is the level and the fraction the
    // progress within it.
    EXPECT_FLOAT_EQ(unit->TotalExpRate(), 2.5f);
    unit->transform().SetPosition({5, 0, 0});
    unit->transform().Find("Direction")->SetLocalRotation(Engine::Quaternion::identity());
    // The mouth sits one unit ahead of the slime, so the point follows the move to x 5. Resetting
    // the rotation above fixes which way ahead is.
    EXPECT_EQ(unit->MousePoint(), Engine::Vector3(5, 0, 1));
}

TEST_F(UnitTest, JumpAndLandingFreezeTheBody) {
    auto* body = unit->GetComponent<Engine::Rigidbody>();
    body->SetIsKinematic(false);
    unit->Jump();
    EXPECT_TRUE(body->isKinematic());
    // Undone by hand, so that the second check proves Landing freezes the body itself and does not
    // rely on Jump.
    body->SetIsKinematic(false);
    unit->Landing();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(unit->transform().Find("Direction")->rotation(), Engine::Quaternion::identity());
}

TEST_F(UnitTest, FollowsTheGroundBelowAtItsScaledHeight) {
    // The box is centred at -0.5 and is one unit high, so its top is at y 0.
    JsonScene::Build({{"name", "Ground"},
                      {"layer", "Ground"},
                      {"transform", {{"position", {0, -0.5, 0}}}},
                      {"components", {{{"type", "BoxCollider"}, {"size", {100, 1, 100}}}}}});
    unit->Init(1, {2}, NEEDS);
    unit->transform().SetPosition({0, 3, 0});
    Frames(120, 0.02);
    // The height above the ground grows with the scale: 0.075 * 2 is 0.15. The slime starts at 3
    // and has 2.4 s to settle there.
    EXPECT_NEAR(unit->transform().position().y, 0.075f * 2, 0.01f);
    EXPECT_NEAR(unit->transform().up().y, 1, 1e-4f);
}

}  // namespace
