/*
 * Checks the enter, stay and exit messages that overlapping colliders send, by comparing logs of
 * what the watched objects received. A test places colliders, runs physics steps, and uses Take to
 * fetch the messages that came in since the last Take. Most comparisons cover the whole log, so
 * the order of messages and the absence of extra ones count too. The recurring rule is balance: a
 * pair that entered has to exit once, whether it moves apart, is disabled, is destroyed or is
 * filtered out by layer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;
using Log = std::vector<std::string>;

// Fixture for one moving trigger against one static box. Log entries read as receiver, message,
// other party. MoverAndWall sets both pointers, which belong to the scene and must not be used
// after a test has destroyed their objects.
class ContactTrackerTest : public PhysicsFixture {
protected:
    // A kinematic body "Mover" with a sphere trigger, and a static box "Wall" at the origin.
    void MoverAndWall(const Vector3& moverAt) {
        mover = Sphere("Mover", moverAt, 0.5f, true, Body::Kinematic);
        wall = Box("Wall", Vector3::zero(), Vector3::one());
        Watch(*mover);
        Watch(*wall);
    }
    int Count(const Log& l, const std::string& entry) {
        return static_cast<int>(std::count(l.begin(), l.end(), entry));
    }

    SphereCollider* mover = nullptr;
    BoxCollider* wall = nullptr;
};

TEST_F(ContactTrackerTest, TriggerPassingThroughGetsEnterStayEveryStepAndExit) {
    MoverAndWall({-2.1f, 0, 0});
    std::vector<Log> perStep;
    for (int i = 0; i < 12; ++i) {
        mover->transform().SetPosition({-2.1f + 0.4f * float(i), 0, 0});
        Steps(1);
        // Taken after each step, so an entry holds the messages of that one position.
        perStep.push_back(Take());
    }
    // Touching while |x| < 1 (box half size 0.5 + radius 0.5): x = -0.9 ... 0.7 are steps 3 to 7.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("x = " + std::to_string(-2.1f + 0.4f * float(i)));
        // At step 8, x = 1.1, the two are apart for the first time, and that step carries the
        // exit; later steps are silent.
        if (i < 3 || i > 8) {
            EXPECT_TRUE(perStep[i].empty());
        } else if (i == 3) {
            EXPECT_EQ(perStep[i], (Log{"Mover TriggerEnter Wall", "Wall TriggerEnter Mover"}));
        } else if (i < 8) {
            EXPECT_EQ(perStep[i], (Log{"Mover TriggerStay Wall", "Wall TriggerStay Mover"}));
        } else {
            EXPECT_EQ(perStep[i], (Log{"Mover TriggerExit Wall", "Wall TriggerExit Mover"}));
        }
    }
}

TEST_F(ContactTrackerTest, TriggerThatStartsOverlappingEntersOnTheFirstStep) {
    MoverAndWall({0.2f, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Log{"Mover TriggerEnter Wall", "Wall TriggerEnter Mover"}));
    Steps(3);
    // Three further steps bring three stays, one per step.
    EXPECT_EQ(Count(Take(), "Wall TriggerStay Mover"), 3);
}

TEST_F(ContactTrackerTest, OverlappingBoxesAloneDoNotMakeAPair) {
    // The boxes around the two spheres overlap; the spheres (0.5 each, 1.27 apart) do not.
    auto* trigger = Sphere("Trigger", {0.9f, 0.9f, 0}, 0.5f, true, Body::Kinematic);
    // Along each axis the centres are 0.9 apart, less than the summed radii of 1, so a test of the
    // bounding boxes alone would report a pair here.
    Watch(*trigger);
    Watch(*Sphere("Ball", Vector3::zero(), 0.5f));
    Steps(2);
    EXPECT_TRUE(Take().empty());
    trigger->transform().SetPosition({0.6f, 0.6f, 0});  // 0.85 apart
    Steps(1);
    EXPECT_EQ(Take(), (Log{"Trigger TriggerEnter Ball", "Ball TriggerEnter Trigger"}));
}

TEST_F(ContactTrackerTest, PairsWithoutARigidbodyOrWithoutATriggerSendNothing) {
    Watch(*Sphere("StaticTrigger", Vector3::zero(), 0.5f, true));
    Watch(*Box("StaticBox", Vector3::zero(), Vector3::one()));
    // Overlaps both of the others. The two static colliders have no body between them, and this
    // one with the box has no trigger, which leaves a single pair that qualifies.
    Watch(*Sphere("KinematicSolid", {0.1f, 0, 0}, 0.5f, false, Body::Kinematic));
    Steps(3);
    // Only the kinematic body's pair with the static trigger counts.
    EXPECT_EQ(Take(), (Log{"StaticTrigger TriggerEnter KinematicSolid", "KinematicSolid TriggerEnter StaticTrigger",
                           "StaticTrigger TriggerStay KinematicSolid", "KinematicSolid TriggerStay StaticTrigger",
                           "StaticTrigger TriggerStay KinematicSolid", "KinematicSolid TriggerStay StaticTrigger"}));
}

TEST_F(ContactTrackerTest, LeavingTheWorldSendsTheExitAtOnce) {
    struct Case {
        const char* name;
        std::function<void(SphereCollider&, BoxCollider&)> leave;
    };
    const Case cases[] = {
        {"collider disabled", [](SphereCollider&, BoxCollider& w) { w.SetEnabled(false); }},
        {"object deactivated", [](SphereCollider& m, BoxCollider&) { m.gameObject().SetActive(false); }},
        {"object destroyed now", [](SphereCollider& m, BoxCollider&) { Object::DestroyImmediate(&m.gameObject()); }},
        {"collider destroyed now", [](SphereCollider&, BoxCollider& w) { Object::DestroyImmediate(&w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, since the earlier one may have lost a collider or an object.
        Restart();
        // Drops whatever was logged before this case, including anything sent while the old world
        // went away.
        log.clear();
        MoverAndWall({0.2f, 0, 0});
        Steps(2);
        // Throws away the enter and stay of the two steps.
        Take();
        c.leave(*mover, *wall);
        // No step has run since the collider left: the exit comes from within the call, and the
        // side that is leaving gets its message too.
        EXPECT_EQ(Take(), (Log{"Mover TriggerExit Wall", "Wall TriggerExit Mover"}));
        Steps(2);
        EXPECT_TRUE(Take().empty());
        EXPECT_EQ(rt().FindModule<PhysicsWorld>()->pairCount(), 0u);
    }
}

TEST_F(ContactTrackerTest, DeferredDestroySendsTheExitAtTheEndOfTheFrame) {
    MoverAndWall({0.2f, 0, 0});
    Steps(1);
    Take();
    // Destruction waits for the end of the frame, so the step still finds the wall and sends a
    // stay before the exit.
    Object::Destroy(&wall->gameObject());
    Steps(1);
    EXPECT_EQ(Take(), (Log{"Mover TriggerStay Wall", "Wall TriggerStay Mover", "Mover TriggerExit Wall",
                           "Wall TriggerExit Mover"}));
}

TEST_F(ContactTrackerTest, ReenabledColliderEntersAgain) {
    MoverAndWall({0.2f, 0, 0});
    Steps(1);
    wall->SetEnabled(false);
    // Drops the first enter and the exit caused by disabling, leaving the log to the second enter
    // alone.
    Take();
    wall->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Take(), (Log{"Mover TriggerEnter Wall", "Wall TriggerEnter Mover"}));
}

TEST_F(ContactTrackerTest, ChildColliderReportsToItsObjectAndToTheBodysObject) {
    GameObject* slime = Object("Slime", Vector3::zero(), Body::Kinematic);
    Watch(*slime);
    // Has no body of its own and so belongs to the kinematic body of its parent. Messages go to
    // both objects, while the prey hears once and is told of the collider, not of the body's
    // object.
    SphereCollider* mouth = Sphere("Mouth", {0, 0, 0.5f}, 0.3f, true, Body::None, &slime->transform());
    Watch(*mouth);
    Watch(*Box("Prey", {0, 0, 1}, Vector3::one()));
    Steps(1);
    EXPECT_EQ(Take(), (Log{"Mouth TriggerEnter Prey", "Slime TriggerEnter Prey", "Prey TriggerEnter Mouth"}));
    EXPECT_EQ(mouth->attachedRigidbody(), slime->GetComponent<Rigidbody>());
}

TEST_F(ContactTrackerTest, DisabledComponentsStillGetTheMessages) {
    MoverAndWall({0.2f, 0, 0});
    // Switches off the receiving component, not the collider, so the pair itself is unaffected.
    wall->gameObject().GetComponent<ContactProbe>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Count(Take(), "Wall TriggerEnter Mover"), 1);
}

TEST_F(ContactTrackerTest, EnterThatDisablesTheOtherColliderKeepsEachSideBalanced) {
    MoverAndWall({0.2f, 0, 0});
    // A local copy of the pointer, so that the callback can capture it by value.
    BoxCollider* target = wall;
    mover->gameObject().GetComponent<ContactProbe>()->react = [target](const std::string& what, Collider&) {
        // Ends the pair while its enter is still being delivered.
        if (what == "TriggerEnter") target->SetEnabled(false);
    };
    Steps(1);
    const Log l = Take();
    EXPECT_EQ(Count(l, "Mover TriggerEnter Wall"), Count(l, "Mover TriggerExit Wall"));
    // The wall may or may not hear of the enter before it is disabled; the rule is just that its
    // exits match its enters.
    EXPECT_EQ(Count(l, "Wall TriggerEnter Mover"), Count(l, "Wall TriggerExit Mover"));
    EXPECT_EQ(Count(l, "Mover TriggerEnter Wall"), 1);
    Steps(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTrackerTest, DestroyingInsideACallbackIsSafe) {
    MoverAndWall({0.2f, 0, 0});
    Watch(*Box("Second", {0.3f, 0, 0}, Vector3::one()));
    mover->gameObject().GetComponent<ContactProbe>()->react = [](const std::string& what, Collider& other) {
        // Two targets overlap the mover, so a pair disappears in the middle of delivery while
        // another one may still be waiting for its messages.
        if (what == "TriggerEnter") Object::DestroyImmediate(&other.gameObject());
    };
    Steps(3);
    const Log l = Take();
    EXPECT_EQ(Count(l, "Mover TriggerEnter Wall"), Count(l, "Mover TriggerExit Wall"));
    EXPECT_EQ(Count(l, "Mover TriggerEnter Second"), Count(l, "Mover TriggerExit Second"));
    EXPECT_EQ(rt().FindModule<PhysicsWorld>()->pairCount(), 0u);
}

TEST_F(ContactTrackerTest, TriggerChangedToSolidEndsItsTriggerPairs) {
    MoverAndWall({0.2f, 0, 0});
    Steps(1);
    Take();
    // The exit is sent from within the setter, with no step in between.
    mover->SetIsTrigger(false);
    EXPECT_EQ(Take(), (Log{"Mover TriggerExit Wall", "Wall TriggerExit Mover"}));
    Steps(2);
    EXPECT_TRUE(Take().empty());  // kinematic against static: no collision callbacks
}

TEST_F(ContactTrackerTest, FallingDynamicBodyEntersAndLeavesAStaticTriggerZone) {
    Watch(*Box("Zone", {0, 5, 0}, {4, 1, 4}, true));
    SphereCollider* ball = Sphere("Ball", {0, 8, 0}, 0.25f, false, Body::Dynamic);
    Watch(*ball);
    // The ball touches the zone from about y = 5.75 down to 4.25, which takes several steps but
    // must give a single enter and a single exit.
    Steps(80);  // 1.6 s: falls through y = 5 and on
    const Log l = Take();
    EXPECT_EQ(Count(l, "Ball TriggerEnter Zone"), 1);
    EXPECT_EQ(Count(l, "Zone TriggerExit Ball"), 1);
    EXPECT_GT(Count(l, "Zone TriggerStay Ball"), 0);
    EXPECT_LT(ball->transform().position().y, 0.0f);
}

// ---- Layers ---------------------------------------------------------------------------------------------

class LayerFilterTest : public ContactTrackerTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp and the test body, so the content
    // is chosen before a test places its colliders.
    LayerFilterTest() { UseContent(SLIME_SOURCE_DIR "/tests/engine/physics/content"); }
};

TEST_F(LayerFilterTest, TheCollisionMatrixFromContentKeepsIgnoredLayersApart) {
    struct Case {
        const char* moverLayer;
        const char* wallLayer;
        bool pairs;
    };
    // Trigger and Prey appear both ways round, because the matrix has to be symmetric; the last
    // row has a layer ignoring itself.
    const Case cases[] = {{"Trigger", "Prey", false},
                          {"Prey", "Trigger", false},
                          {"Unit", "Prey", true},
                          {"Trigger", "Default", true},
                          {"UI", "UI", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moverLayer) + " / " + c.wallLayer);
        Restart();
        log.clear();
        MoverAndWall({0.2f, 0, 0});
        // Layers are set before the first step of the case, so no pair has formed under the old
        // ones.
        mover->gameObject().SetLayer(LayerMask::NameToLayer(c.moverLayer));
        wall->gameObject().SetLayer(LayerMask::NameToLayer(c.wallLayer));
        mover->transform().SetPosition({0.1f, 0, 0});  // the pair is decided again where the mover moves
        Steps(1);
        EXPECT_EQ(!Take().empty(), c.pairs);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(LayerFilterTest, IgnoringALayerPairAtRunTimeEndsItsPairs) {
    MoverAndWall({0.2f, 0, 0});
    Steps(1);
    Take();
    // Neither object was given a layer, so both are on layer 0, and ignoring that layer against
    // itself parts them.
    Physics::IgnoreLayerCollision(0, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 0));
    Steps(1);
    EXPECT_EQ(Take(), (Log{"Mover TriggerExit Wall", "Wall TriggerExit Mover"}));
    // Passing false lifts the rule again. The two still overlap, so the next step begins a new
    // pair with an enter, not a stay.
    Physics::IgnoreLayerCollision(0, 0, false);
    Steps(1);
    EXPECT_EQ(Take(), (Log{"Mover TriggerEnter Wall", "Wall TriggerEnter Mover"}));
}
