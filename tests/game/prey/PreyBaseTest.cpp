/*
 * Checks PreyBase through StandingObject: the lookup from collider to prey, who may eat it, what
 * being eaten, digested or broken does to it, and its outline and see-through materials. Objects
 * are built from JSON, and Init then makes their colliders known to Identify. Timed effects are
 * stepped in frames of 0.02 s. The last test drives a ControlKinematicArea through physics
 * triggers instead of direct calls.
 */
#include "game/prey/PreyBase.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/SlimeTypes.h"
#include "game/prey/ControlKinematicArea.h"
#include "game/prey/StandingObject.h"
#include "studio/QuillfernTypes.h"
#include "tests/support/JsonScene.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TestContent.h"

using nlohmann::json;
using Slime::Ingame::Prey::PreyBase;
using Slime::Ingame::Prey::StandingObject;

namespace {

class PreyBaseTest : public RuntimeFixture {
protected:
    // The registrars and the content folder are set before rt() starts the runtime, since the JSON
    // below names component types and materials that must be known by then.
    PreyBaseTest() {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        _options.typeRegistrars.push_back(&Slime::RegisterTypes);
        UseContent(TestContent::Make(
            dataDir() / "content", {{"Settings/StageGlobalSettings",
                                     {{"$type", "StageGlobalSettings"}, {"_transparentMat", "@Materials/SeeThrough"}}},
                                    {"Materials/SeeThrough", {{"$type", "Material"}, {"alphaBlend", true}}},
                                    {"Materials/Plain", {{"$type", "Material"}}}}));
        rt();
    }

    // A standing prey on the Prey layer with one sphere collider; `fields` adds to its own.
    StandingObject& Prey(const char* name, json fields = json::object(), json components = json::array(),
                         Engine::Vector3 at = {0, 0, 0}, json children = json::array()) {
        json prey = {{"type", "StandingObject"}, {"_colliders", {"#SphereCollider"}}};
        // update() overwrites keys that are already there, so a test can replace the default
        // _colliders as well as add fields.
        prey.update(fields);
        // Both arrays are by-value copies, so these additions do not reach the caller. The
        // caller's own components come first and the prey last.
        components.push_back({{"type", "SphereCollider"}, {"radius", 0.5}});
        components.push_back(prey);
        auto* go = JsonScene::Build({{"name", name},
                                     {"layer", "Prey"},
                                     {"transform", {{"position", {at.x, at.y, at.z}}}},
                                     {"components", components},
                                     {"children", children}});
        return *go->GetComponent<StandingObject>();
    }
};

TEST_F(PreyBaseTest, IdentifyFindsOnlyRegisteredColliders) {
    auto& prey = Prey("Box");
    auto* collider = prey.GetComponent<Engine::Collider>();
    // The prey exists and lists this collider, but the lookup does not know it until Init.
    EXPECT_EQ(PreyBase::Identify(collider), nullptr);
    prey.Init();
    EXPECT_EQ(PreyBase::Identify(collider), &prey);
    EXPECT_EQ(PreyBase::Identify(nullptr), nullptr);
    auto* stranger = Engine::GameObject::Create("Stranger")->AddComponent<Engine::SphereCollider>();
    EXPECT_EQ(PreyBase::Identify(stranger), nullptr);
    // Release takes the collider out of the lookup while the collider itself lives on.
    prey.Release();
    EXPECT_EQ(PreyBase::Identify(collider), nullptr);
}

TEST_F(PreyBaseTest, EatableUpToTheEatersLevel) {
    auto& prey = Prey("Box", {{"_level", 3}});
    prey.Init();
    EXPECT_FALSE(prey.IsEatable(2));
    EXPECT_TRUE(prey.IsEatable(3));
    EXPECT_TRUE(prey.IsEatable(9));
    // Once eaten, no level is enough: 9 passed just before and fails now.
    prey.EatenToUnit(1);
    EXPECT_FALSE(prey.IsEatable(9));
}

TEST_F(PreyBaseTest, EatenTwiceRaisesOnEatenOnceAndKeepsTheFirstDamage) {
    auto& prey = Prey("Box", {{"_rigidbody", "#Rigidbody"}, {"_outlinable", "#Outline"}},
                      {{{"type", "Rigidbody"}}, {{"type", "Outline"}}});
    prey.Init();
    int eaten = 0;
    prey.OnEaten.Add([&](PreyBase& p) {
        EXPECT_EQ(&p, &prey);
        ++eaten;
    });
    prey.EatenToUnit(5);
    // A second call that got through would make the count 2 and the damage 9.
    prey.EatenToUnit(9);
    EXPECT_EQ(eaten, 1);
    EXPECT_FLOAT_EQ(prey.ThrowDamage(), 5);
    EXPECT_TRUE(prey.IsEaten());
    // Being eaten ends the prey's part in physics: it no longer collides, its body no longer
    // answers to forces, and its outline goes off.
    EXPECT_FALSE(prey.GetComponent<Engine::Collider>()->enabled());
    EXPECT_TRUE(prey.GetComponent<Engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(prey.GetComponent<Engine::Outline>()->enabled());
}

TEST_F(PreyBaseTest, OutlineShowsOnPreyAtMostThreeLevelsBelow) {
    auto& prey = Prey("Box", {{"_level", 2}, {"_outlinable", "#Outline"}}, {{{"type", "Outline"}}});
    prey.Init();
    auto* outline = prey.GetComponent<Engine::Outline>();
    struct Case {
        bool active;
        int level;
        bool shown;
    };
    // For prey of level 2 the outline covers eater levels 2 to 5. Level 1 is too low to eat it, 5
    // - 2 = 3 is the largest gap allowed, and 6 - 2 = 4 is too much. Level 3 would fit, but there
    // the outline is not asked for.
    for (const Case& c : {Case{true, 1, false}, Case{true, 2, true}, Case{true, 5, true}, Case{true, 6, false},
                          Case{false, 3, false}}) {
        prey.CheckUpdateOutline(c.active, c.level);
        EXPECT_EQ(outline->enabled(), c.shown) << c.active << " " << c.level;
    }
    // The last case left the outline off, so it is switched on first; otherwise the final check
    // would pass without the eating having done anything.
    prey.CheckUpdateOutline(true, 3);
    prey.EatenToUnit(1);
    prey.CheckUpdateOutline(true, 3);
    EXPECT_FALSE(outline->enabled());
}

TEST_F(PreyBaseTest, OutlineLeftAloneWhenNotControlled) {
    auto& prey = Prey("Box", {{"_level", 2}, {"_outlinable", "#Outline"}, {"_useControllOutline", false}},
                      {{{"type", "Outline"}}});
    prey.Init();
    // This request would switch a controlled outline off; with _useControllOutline false the
    // outline stays as it was.
    prey.CheckUpdateOutline(false, 3);
    EXPECT_TRUE(prey.GetComponent<Engine::Outline>()->enabled());
}

TEST_F(PreyBaseTest, DigestShrinksToNothingThenSwitchesOff) {
    auto& prey = Prey("Box");
    prey.Init();
    // A scale other than 1 shows that the shrinking starts from the prey's current scale.
    prey.transform().SetLocalScale({2, 2, 2});
    prey.Digest();
    Frames(15, 0.02);  // 0.3 s
    // The shrink is linear over 0.5 s: after 0.3 s, 40 % of 2 is left, which is 0.8.
    EXPECT_NEAR(prey.transform().localScale().x, 2 * (1 - 0.3f / 0.5f), 0.05f);
    EXPECT_TRUE(prey.gameObject().activeSelf());
    // 26 × 0.02 = 0.52 s, just past the end. The object is switched off and not destroyed, so it
    // can still be read below.
    Frames(11, 0.02);
    EXPECT_EQ(prey.transform().localScale().x, 0);
    EXPECT_FALSE(prey.gameObject().activeSelf());
}

TEST_F(PreyBaseTest, EatParticleStaysWhereThePreyWasAndIsDestroyedAfterASecond) {
    auto& prey = Prey("Box", {{"_eatParticle", "Fx#ParticleSystem"}}, json::array(), {0, 0, 0},
                      {{{"name", "Fx"}, {"components", {{{"type", "ParticleSystem"}}}}}});
    prey.Init();
    // Held as a Ref, so that the last check can see the object destroyed. The argument true
    // includes inactive children, which is needed because the effect is switched off at this
    // point.
    Engine::Ref<Engine::ParticleSystem> fx(prey.GetComponentInChildren<Engine::ParticleSystem>(true));
    ASSERT_TRUE(fx);
    EXPECT_FALSE(fx->gameObject().activeSelf());
    prey.PlayEatFX(0.15f);
    // The effect is detached at once, so moving, shrinking or switching off the prey cannot take
    // it along.
    EXPECT_EQ(fx->transform().parent(), nullptr);
    Frames(10, 0.02);
    EXPECT_TRUE(fx->gameObject().activeSelf());
    EXPECT_TRUE(fx->isPlaying());
    // 60 frames make 1.2 s since the call, which covers the 0.15 passed in plus the second the
    // effect lives.
    Frames(50, 0.02);
    EXPECT_FALSE(fx);
}

TEST_F(PreyBaseTest, SeeThroughLastsAQuarterSecondAfterTheLastRefresh) {
    auto& prey = Prey("Box", {{"_renderUnits", {{{"_render", "#MeshRenderer"}}}}},
                      {{{"type", "MeshRenderer"}, {"materials", {"@Materials/Plain", "@Materials/Plain"}}}});
    prey.Init();
    auto* renderer = prey.GetComponent<Engine::MeshRenderer>();
    auto* seeThrough = Engine::Resources::Load<Engine::Material>("Materials/SeeThrough");
    auto* plain = Engine::Resources::Load<Engine::Material>("Materials/Plain");
    // 30 refreshes cover 0.6 s, more than twice the time a single one lasts, so the material stays
    // only if each refresh starts the countdown again.
    for (int i = 0; i < 30; ++i) {
        prey.RefreshTransparentTime();
        Frames(1, 0.02);
        ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
        // The second slot is checked because a swap of the first alone would leave it plain.
        ASSERT_EQ(renderer->sharedMaterials()[1].get(), seeThrough) << i;
    }
    Frames(11, 0.02);  // 0.22 s after the last refresh
    EXPECT_EQ(renderer->sharedMaterial(), seeThrough);
    // With the loop's own last frame, 1 + 11 + 3 frames make 0.3 s since the last refresh, so the
    // quarter second is over.
    Frames(3, 0.02);
    EXPECT_EQ(renderer->sharedMaterial(), plain);
}

TEST_F(PreyBaseTest, SeeThroughNeedsThePreysConsent) {
    auto& prey = Prey("Box", {{"_isTransparent", false}, {"_renderUnits", {{{"_render", "#MeshRenderer"}}}}},
                      {{{"type", "MeshRenderer"}, {"materials", {"@Materials/Plain"}}}});
    prey.Init();
    prey.RefreshTransparentTime();
    // One frame is enough: with consent, the test above finds the swap in place after a single
    // frame.
    Frames(1);
    EXPECT_EQ(prey.GetComponent<Engine::MeshRenderer>()->sharedMaterial(),
              Engine::Resources::Load<Engine::Material>("Materials/Plain"));
}

TEST_F(PreyBaseTest, OnlyAControlledBodyThatIsNotEatenIsFreed) {
    struct Case {
        bool controlled;
        bool eaten;
        bool freed;
    };
    // The third case differs from the first only in being eaten, which alone must keep the body
    // kinematic.
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        auto& prey = Prey("Box", {{"_rigidbody", "#Rigidbody"}, {"_useControlKinematic", c.controlled}},
                          {{{"type", "Rigidbody"}, {"isKinematic", true}}});
        prey.Init();
        if (c.eaten) prey.EatenToUnit(1);
        prey.Broken();
        // Broken marks the prey as broken in each case, even where its body is not freed.
        EXPECT_TRUE(prey.IsBroken());
        EXPECT_EQ(!prey.GetComponent<Engine::Rigidbody>()->isKinematic(), c.freed) << c.controlled << c.eaten;
    }
}

// One unit entering one receiver frees the target and switches off the whole area, the other
// receiver included, so a later entry changes nothing.
TEST_F(PreyBaseTest, KinematicAreaFreesItsTargetsOnce) {
    // Builds a trigger sphere of radius 1 at the given x, with a mask that names only the Unit
    // layer.
    auto receiver = [](const char* name, float x) {
        return json{{"name", name},
                    {"transform", {{"position", {x, 0, 0}}}},
                    {"components",
                     {{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 1}},
                      {{"type", "TriggerReceiver"}, {"_layerMask", {"Unit"}}}}}};
    };
    // References such as "Area/A#TriggerReceiver" are paths from the root, so crate and area share
    // one Map and the area can name the crate as its target. The crate stands at z = 50, out of
    // reach of the triggers.
    auto* map = JsonScene::Build({{"name", "Map"},
                                  {"children",
                                   {{{"name", "Crate"},
                                     {"layer", "Prey"},
                                     {"transform", {{"position", {0, 0, 50}}}},
                                     {"components",
                                      {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                                       {{"type", "SphereCollider"}, {"radius", 0.5}},
                                       {{"type", "StandingObject"},
                                        {"_colliders", {"Crate#SphereCollider"}},
                                        {"_rigidbody", "Crate#Rigidbody"},
                                        {"_useControlKinematic", true}}}}},
                                    {{"name", "Area"},
                                     {"components",
                                      {{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 1}},
                                       {{"type", "ControlKinematicArea"},
                                        {"_col", "Area#SphereCollider"},
                                        {"_receiverList", {"Area/A#TriggerReceiver", "Area/B#TriggerReceiver"}},
                                        {"_targets", {"Crate#StandingObject"}}}}},
                                     {"children", {receiver("A", 10), receiver("B", 20)}}}}}});
    auto* crate = map->transform().Find("Crate")->gameObject().GetComponent<StandingObject>();
    auto* body = crate->GetComponent<Engine::Rigidbody>();
    crate->Init();

    // Kinematic and without gravity, so it moves only by SetPosition. It starts 30 units from the
    // origin, clear of the area's own trigger and both receivers.
    auto* slime = JsonScene::Build({{"name", "Slime"},
                                    {"layer", "Unit"},
                                    {"transform", {{"position", {0, 0, -30}}}},
                                    {"components",
                                     {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                                      {{"type", "SphereCollider"}, {"radius", 0.5}}}}});
    // These frames show that the crate stays kinematic while nothing is inside a trigger.
    Frames(2, 0.02);
    EXPECT_TRUE(body->isKinematic());

    // The centre of receiver A. The frames that follow let physics report the overlap.
    slime->transform().SetPosition({10, 0, 0});
    Frames(2, 0.02);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(map->transform().Find("Area")->gameObject().GetComponent<Engine::SphereCollider>()->enabled());
    EXPECT_FALSE(map->transform().Find("Area/A")->gameObject().activeSelf());
    EXPECT_FALSE(map->transform().Find("Area/B")->gameObject().activeSelf());

    // The crate is made kinematic again by hand, so that a second release would show. B is
    // switched back on and entered, yet the area has already done its work and the crate stays as
    // it is.
    body->SetIsKinematic(true);
    map->transform().Find("Area/B")->gameObject().SetActive(true);
    slime->transform().SetPosition({20, 0, 0});
    Frames(2, 0.02);
    EXPECT_TRUE(body->isKinematic());
}

}  // namespace
