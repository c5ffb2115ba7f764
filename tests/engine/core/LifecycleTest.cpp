/*
 * Pins down the order in which components receive their callbacks. Probe components record each
 * call as "name:Callback" in a shared log, and Take() hands over what has gathered so far, so
 * tests call it first to discard setup noise and again after stepping frames. Frames last 1/60 s
 * while fixed steps last 0.02 s, which is why FixedUpdate appears in some frames and not in
 * others.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/support/Probe.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;
using Calls_ = std::vector<std::string>;

class LifecycleTest : public RuntimeFixture {
protected:
    // Probe is registered here, before a test body first calls rt().
    LifecycleTest() { Register<Probe>("Probe"); }
    GameObject* Make(const char* name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<Probe>();
        return go;
    }
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    rt();
    Make("a");
    EXPECT_EQ(Calls().Take(), (Calls_{"a:Awake", "a:OnEnable"}));
    Frames(1);  // 1/60 s: no fixed step fits yet
    EXPECT_EQ(Calls().Take(), (Calls_{"a:Start", "a:Update", "a:LateUpdate"}));
    Frames(1);  // 2/60 s: the first 0.02 s step
    EXPECT_EQ(Calls().Take(), (Calls_{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    rt();
    Make("a");
    Calls().Take();
    // 60 frames of 1/60 s make 1 s of game time, and 1 / 0.02 = 50 steps.
    Frames(60);  // one second: 50 steps of 0.02 s
    int fixed = 0;
    for (const auto& c : Calls().Take()) fixed += c == "a:FixedUpdate";
    EXPECT_EQ(fixed, 50);
    Time::SetTimeScale(0);
    Frames(10);
    for (const auto& c : Calls().Take()) EXPECT_NE(c, "a:FixedUpdate");
}

TEST_F(LifecycleTest, DisablingStopsUpdatesAndReenablingResumesWithoutSecondStart) {
    rt();
    GameObject* go = Make("a");
    Frames(1);
    Calls().Take();
    auto* probe = go->GetComponent<Probe>();
    probe->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Calls().Take(), (Calls_{"a:OnDisable"}));
    probe->SetEnabled(true);
    Frames(1);
    // This is the fourth frame. Game time passes from 0.05 s to about 0.067 s and crosses the step
    // at 0.06 s, hence one FixedUpdate. Start is absent because it already ran in the first frame.
    EXPECT_EQ(Calls().Take(), (Calls_{"a:OnEnable", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedToInactiveObjectWakesOnFirstActivation) {
    rt();
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = Make("child", &parent->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    Frames(2);
    EXPECT_TRUE(Calls().Take().empty());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    // Awake was held back while the parent was inactive, so it comes now, together with OnEnable.
    EXPECT_EQ(Calls().Take(), (Calls_{"child:Awake", "child:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Calls().Take(), (Calls_{"child:OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheSubtree) {
    rt();
    GameObject* root = Make("root");
    Make("child", &root->transform());
    Frames(1);
    Calls().Take();
    Ref<GameObject> rootRef(root);
    Ref<Probe> childProbe(root->transform().GetChild(0).gameObject().GetComponent<Probe>());
    Object::Destroy(root);
    EXPECT_TRUE(rootRef);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childProbe);
    const Calls_ calls = Calls().Take();
    // The last frame still logs ordinary updates first, so just the final four entries are
    // compared: parent before child, and OnDisable before OnDestroy for each.
    const Calls_ tail(calls.end() - 4, calls.end());
    EXPECT_EQ(tail, (Calls_{"root:OnDisable", "root:OnDestroy", "child:OnDisable", "child:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    rt();
    Ref<GameObject> go(Make("a"));
    Object::Destroy(go.get(), 0.5f);
    // 29 frames are about 0.483 s and 31 are about 0.517 s. Checking on either side of 0.5 s
    // avoids depending on rounding at frame 30.
    Frames(29);
    EXPECT_TRUE(go);
    Frames(2);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringStartStillStartThatFrame) {
    struct Spawner : Component {
        void Start() override { GameObject::Create("spawned")->AddComponent<Probe>(); }
    };
    rt();
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Frames(1);
    const Calls_ calls = Calls().Take();
    // The object spawned inside Start gets its own Start, Update and LateUpdate within the same
    // frame.
    EXPECT_EQ(calls, (Calls_{"spawned:Awake", "spawned:OnEnable", "spawned:Start", "spawned:Update",
                             "spawned:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentDestroyedByAnotherDuringUpdateGetsNoFurtherCalls) {
    struct Killer : Component {
        Ref<Probe> victim;
        void Update() override {
            if (victim) Object::DestroyImmediate(victim.get());
        }
    };
    rt();
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->victim = Make("victim")->GetComponent<Probe>();
    Frames(1);
    const Calls_ calls = Calls().Take();
    // The victim has already had Start when the killer, created before it, runs its Update. After
    // the immediate destruction neither Update nor LateUpdate may reach the victim.
    EXPECT_EQ(calls, (Calls_{"victim:Awake", "victim:OnEnable", "victim:Start", "victim:OnDisable",
                             "victim:OnDestroy"}));
}
