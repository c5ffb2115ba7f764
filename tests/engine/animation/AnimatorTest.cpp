#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatedPropertyTarget.h"
#include "engine/animation/AnimationEventHandler.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {

constexpr double kFrame = 0.125;  // exact in binary, so normalised times compare exactly

// Records the "Mark" and "ReceiveEvent" events it gets, as the game's relays do.
class EventLog : public Component, public AnimationEventHandler {
public:
    bool OnAnimationEvent(const AnimationEvent& e) override {
        if (e.functionName != "Mark" && e.functionName != "ReceiveEvent") return false;
        values.push_back(e.intParameter);
        last = e;
        return true;
    }
    std::vector<int> values;
    AnimationEvent last;
};

// A component with an animated alpha and colour, as images and canvas groups will have.
class Tint : public Component, public AnimatedPropertyTarget {
public:
    bool SetAnimatedFloat(std::string_view property, float value) override {
        if (property == "alpha") alpha = value;
        else if (property == "color.r") red = value;
        else return false;
        return true;
    }
    float alpha = -1, red = -1;
};

// Reads the animator's time in Update and LateUpdate, to place the animation phase in the frame.
class PhaseProbe : public Component {
public:
    void Update() override { inUpdate.push_back(Time(*GetComponent<Animator>())); }
    void LateUpdate() override { inLateUpdate.push_back(Time(*GetComponent<Animator>())); }
    static float Time(Animator& a) { return a.GetCurrentAnimatorStateInfo(0).normalizedTime; }
    std::vector<float> inUpdate, inLateUpdate;
};

}  // namespace

class AnimatorTest : public RuntimeFixture {
protected:
    AnimatorTest() {
        Register<Tint>("Tint");
        UseContent(SLIME_SOURCE_DIR "/tests/engine/animation/content");
    }

    Animator& Make(const char* controller, const char* name = "Actor") {
        rt();
        GameObject* go = GameObject::Create(name);
        auto* animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>(std::string("Animators/") + controller));
        EXPECT_NE(animator->runtimeAnimatorController(), nullptr) << controller;
        return *animator;
    }

    static AnimatorStateInfo Info(Animator& a) { return a.GetCurrentAnimatorStateInfo(0); }
    void Step(int frames = 1) { Frames(frames, kFrame); }
};

TEST_F(AnimatorTest, TriggerStartsAStateAndIsConsumedExitTimeReturns) {
    Animator& a = Make("Boss");
    auto* log = a.gameObject().AddComponent<EventLog>();
    Step();
    EXPECT_TRUE(Info(a).IsTag("Idle"));

    a.SetTrigger("Attack");
    EXPECT_TRUE(Info(a).IsTag("Idle"));  // the machine moves in the animation phase, not in the call
    Step();
    EXPECT_TRUE(Info(a).IsTag("Attack"));
    EXPECT_TRUE(Info(a).IsName("Attack"));
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 0.25f);
    EXPECT_FALSE(a.GetBool("Attack"));  // consumed by the transition

    Step(2);
    EXPECT_TRUE(Info(a).IsTag("Attack"));
    EXPECT_TRUE(log->values.empty());
    Step();  // normalised time reaches 1: the exit time
    EXPECT_TRUE(Info(a).IsTag("Idle"));
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 0.f);
    EXPECT_EQ(log->values, std::vector<int>{20});  // the event at the very end came before the exit
    Step(8);
    EXPECT_EQ(log->values, std::vector<int>{20});
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesIt) {
    Animator& a = Make("Boss");
    a.SetTrigger("Attack");
    Step();
    a.SetTrigger("Hit");  // Attack has no transition on Hit
    Step(2);
    EXPECT_TRUE(Info(a).IsTag("Attack"));
    EXPECT_TRUE(a.GetBool("Hit"));
    Step();  // back to Idle, whose transition takes the waiting trigger
    EXPECT_TRUE(Info(a).IsTag("Hit"));
    EXPECT_FALSE(a.GetBool("Hit"));

    a.SetTrigger("Attack");
    a.ResetTrigger("Attack");
    Step(4);
    EXPECT_TRUE(Info(a).IsTag("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButDoesNotRestartItsTarget) {
    Animator& a = Make("Boss");
    auto* log = a.gameObject().AddComponent<EventLog>();
    a.SetBool("Walk", true);
    a.SetFloat("Walk_Multiplier", 2);
    Step();
    EXPECT_TRUE(Info(a).IsTag("Walk"));
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 0.5f);  // 0.125 s at twice the speed of a 0.5 s state
    EXPECT_FLOAT_EQ(Info(a).speedMultiplier, 2.f);

    a.SetTrigger("Die");
    Step();
    EXPECT_TRUE(Info(a).IsTag("Die"));
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 0.125f);
    a.SetTrigger("Die");
    Step();
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 0.25f);  // no transition to itself
    EXPECT_TRUE(a.GetBool("Die"));                   // so the trigger is still waiting
    Step(2);
    EXPECT_EQ(log->values, std::vector<int>{10});
}

TEST_F(AnimatorTest, NormalisedTimeCountsLoopsAndGrowsPastOneOnClampedStates) {
    Animator& a = Make("Boss");
    Step(10);
    AnimatorStateInfo idle = Info(a);
    EXPECT_FLOAT_EQ(idle.normalizedTime, 1.25f);
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(idle.length, 1.f);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_TRUE(idle.IsName("Base Layer.Idle"));
    EXPECT_FALSE(idle.IsName("Walk"));
    EXPECT_EQ(idle.tagHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(idle.shortNameHash, Animator::StringToHash("Idle"));

    a.SetTrigger("Die");
    Step(20);
    EXPECT_TRUE(Info(a).IsTag("Die"));
    EXPECT_FALSE(Info(a).loop);
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 2.5f);
}

TEST_F(AnimatorTest, ExitTimeIsReachedEveryLoopOnLoopingStatesAndAnyTimeAfterOnClampedOnes) {
    struct Case {
        const char* state;
        int setGoAfterFrames;
        int doneAtFrame;
        float doneTime;  // normalised time of Done at that frame
    } cases[] = {
        {"Loop", 0, 4, 0.f},       // exit point 0.5 in the first loop
        {"Loop", 5, 12, 0.f},      // 0.5 passed without the condition: the next loop's 1.5
        {"Clamp", 0, 4, 0.f},
        {"Clamp", 6, 7, 0.125f},   // past the exit time already: taken at once, the frame's time goes on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " go after " + std::to_string(c.setGoAfterFrames));
        Restart();
        Animator& a = Make("Exit");
        a.Play(c.state);
        int doneAt = -1;
        for (int frame = 1; frame <= 16 && doneAt < 0; ++frame) {
            if (frame == c.setGoAfterFrames + 1) a.SetBool("go", true);
            Step();
            if (Info(a).IsName("Done")) doneAt = frame;
        }
        EXPECT_EQ(doneAt, c.doneAtFrame);
        EXPECT_FLOAT_EQ(Info(a).normalizedTime, c.doneTime);
    }
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingInTimeOrder) {
    Animator& a = Make("Events");
    auto* log = a.gameObject().AddComponent<EventLog>();
    Step(8);  // one loop: the event at 0 fires on entry and again when the loop wraps at 1
    EXPECT_EQ(log->values, (std::vector<int>{0, 1, 2, 0}));
    log->values.clear();

    a.Advance(2.25f);  // one frame over several loops: from 1 to 3.25
    EXPECT_EQ(log->values, (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));

    EXPECT_EQ(log->last.intParameter, 1);
    a.Advance(0.5f);
    EXPECT_EQ(log->last.intParameter, 2);
    EXPECT_FLOAT_EQ(log->last.floatParameter, 1.5f);
    EXPECT_EQ(log->last.stringParameter, "late");
    EXPECT_TRUE(log->last.animatorStateInfo.IsName("Loop"));
    EXPECT_FLOAT_EQ(log->last.animatorStateInfo.normalizedTime, 3.75f);
}

TEST_F(AnimatorTest, ClampedStateFiresItsEventsOnceAndUnhandledEventsWarnOnce) {
    Animator& a = Make("Events");
    auto* first = a.gameObject().AddComponent<EventLog>();
    auto* second = a.gameObject().AddComponent<EventLog>();
    a.Play("Once");
    Step(16);
    EXPECT_EQ(first->values, std::vector<int>{5});
    EXPECT_EQ(second->values, std::vector<int>{5});  // every receiver on the object
    int noReceiver = 0;
    for (const std::string& w : warnings()) noReceiver += w.find("'Unheard'") != std::string::npos;
    EXPECT_EQ(noReceiver, 1);

    a.Play("Once");
    Step(8);
    EXPECT_EQ(first->values, (std::vector<int>{5, 5}));
    EXPECT_TRUE(errors().empty());
}

TEST_F(AnimatorTest, ReceiverThatDisablesTheAnimatorStopsTheFrame) {
    class Stopper : public Component, public AnimationEventHandler {
    public:
        bool OnAnimationEvent(const AnimationEvent& e) override {
            ++count;
            if (e.intParameter == 1) GetComponent<Animator>()->SetEnabled(false);
            return true;
        }
        int count = 0;
    };
    Animator& a = Make("Events");
    auto* stopper = a.gameObject().AddComponent<Stopper>();
    a.Advance(3.f);
    EXPECT_EQ(stopper->count, 2);  // 0 on entry, then 1 disables: the later events are not sent
    Step(4);
    EXPECT_EQ(stopper->count, 2);
}

TEST_F(AnimatorTest, ClipsMoveTransformsToggleObjectsAndSetComponentProperties) {
    rt();
    GameObject* root = GameObject::Create("Mover");
    GameObject* badge = GameObject::Create("Badge", &root->transform());
    GameObject* panel = GameObject::Create("Panel", &root->transform());
    auto* tint = panel->AddComponent<Tint>();
    auto* animator = root->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Animators/Mover"));

    Step(2);  // t = 0.25
    EXPECT_NEAR(root->transform().localPosition().y, 0.5f, 1e-5);
    EXPECT_NEAR(root->transform().localScale().x, 1.25f, 1e-5);
    EXPECT_NEAR(root->transform().localScale().z, 1.25f, 1e-5);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_NEAR(badge->transform().localEulerAngles().y, 22.5f, 1e-3);
    EXPECT_NEAR(tint->alpha, 0.25f, 1e-5);
    EXPECT_NEAR(tint->red, 0.75f, 1e-5);

    Step(2);  // t = 0.5
    EXPECT_TRUE(badge->activeSelf());
    Step(8);  // past the end: the state holds its last frame
    EXPECT_NEAR(root->transform().localPosition().y, 2.f, 1e-5);
    EXPECT_NEAR(root->transform().localPosition().x, 0.f, 1e-5);  // axes without curves are left alone
    EXPECT_NEAR(tint->alpha, 1.f, 1e-5);
    EXPECT_TRUE(errors().empty());
}

TEST_F(AnimatorTest, PropertyBindingWithAComponentTypeReachesOnlyThatType) {
    class OtherTint : public Tint {};
    rt();
    GameObject* root = GameObject::Create("Mover");
    GameObject* panel = GameObject::Create("Panel", &root->transform());
    auto* other = panel->AddComponent<OtherTint>();
    root->AddComponent<Animator>()->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Animators/Mover"));
    Step(2);
    EXPECT_FLOAT_EQ(other->alpha, -1.f);        // "alpha" names the registered type Tint
    EXPECT_NEAR(other->red, 0.75f, 1e-5);       // "color" names no type: every target
}

TEST_F(AnimatorTest, VisibleParameterShowsAndHidesAndReactivationStartsOver) {
    rt();
    GameObject* panel = Object::Instantiate(*Resources::Load<GameObject>("Prefabs/Panel"));
    ASSERT_NE(panel, nullptr);
    GameObject& body = panel->transform().Find("Body")->gameObject();
    auto* anim = panel->GetComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->updateMode(), AnimatorUpdateMode::UnscaledTime);

    Step();
    EXPECT_FALSE(body.activeSelf());
    anim->SetBool("visible", true);
    Step();
    EXPECT_TRUE(body.activeSelf());
    EXPECT_TRUE(Info(*anim).IsTag("idle"));
    EXPECT_NEAR(body.transform().localScale().x, 0.5f, 1e-5);

    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_FALSE(anim->GetBool("visible"));  // parameters back to their defaults
    EXPECT_TRUE(Info(*anim).IsTag("hide"));
    Step();
    EXPECT_FALSE(body.activeSelf());

    // What is set after the disable survives it: the view's own OnEnable may come first.
    panel->SetActive(false);
    anim->SetBool("visible", true);
    panel->SetActive(true);
    Step();
    EXPECT_TRUE(body.activeSelf());

    anim->SetKeepAnimatorStateOnDisable(true);
    Step(2);
    const float before = Info(*anim).normalizedTime;
    panel->SetActive(false);
    Step(3);
    panel->SetActive(true);
    EXPECT_TRUE(anim->GetBool("visible"));
    EXPECT_FLOAT_EQ(Info(*anim).normalizedTime, before);
    EXPECT_TRUE(errors().empty());
}

TEST_F(AnimatorTest, CrossfadeBlendsBothStatesForItsDuration) {
    Animator& a = Make("Fade");
    Step();
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 0.f);
    a.SetTrigger("go");
    Step();
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(Info(a).IsName("A"));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("B"));
    EXPECT_NEAR(a.transform().localPosition().x, 2.5f, 1e-4);  // a quarter of the way
    Step(3);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(Info(a).IsName("B"));
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 0.5f);  // B ran during the whole crossfade
    EXPECT_NEAR(a.transform().localPosition().x, 10.f, 1e-4);
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).name.empty());
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeButNotTransitionsAndDisabledAnimatorStandsStill) {
    Animator& a = Make("Boss");
    auto* log = a.gameObject().AddComponent<EventLog>();
    a.SetSpeed(0);
    Step(3);
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 0.f);
    a.SetTrigger("Attack");
    Step();
    EXPECT_TRUE(Info(a).IsTag("Attack"));
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 0.f);
    a.SetSpeed(1);
    Step(2);
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 0.5f);

    a.SetEnabled(false);
    a.SetKeepAnimatorStateOnDisable(false);
    Step(8);
    a.Advance(1.f);  // a disabled animator ignores hand steps too
    EXPECT_TRUE(log->values.empty());
    a.SetEnabled(true);
    EXPECT_TRUE(Info(a).IsTag("Idle"));  // forgotten on disable: back to the default state
    EXPECT_FLOAT_EQ(Info(a).normalizedTime, 0.f);
}

TEST_F(AnimatorTest, UpdateModesFollowTheirClocks) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale;
        float expected;  // Idle's normalised time after one 0.125 s frame
    } cases[] = {
        {AnimatorUpdateMode::Normal, 1, 0.125f},
        {AnimatorUpdateMode::Normal, 0.5f, 0.0625f},
        {AnimatorUpdateMode::Normal, 0, 0.f},
        {AnimatorUpdateMode::UnscaledTime, 0, 0.125f},
        {AnimatorUpdateMode::AnimatePhysics, 1, 0.12f},  // six fixed steps of 0.02 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.mode)) + " at time scale " + std::to_string(c.timeScale));
        Restart();
        Animator& a = Make("Boss");
        a.SetUpdateMode(c.mode);
        Time::SetTimeScale(c.timeScale);
        Step();
        EXPECT_NEAR(Info(a).normalizedTime, c.expected, 1e-5);
    }
}

TEST_F(AnimatorTest, AnimatorsAdvanceAfterUpdateAndBeforeLateUpdate) {
    Animator& a = Make("Boss");
    auto* probe = a.gameObject().AddComponent<PhaseProbe>();
    Step(2);
    EXPECT_EQ(probe->inUpdate, (std::vector<float>{0.f, 0.125f}));
    EXPECT_EQ(probe->inLateUpdate, (std::vector<float>{0.125f, 0.25f}));
}

TEST_F(AnimatorTest, SwappingTheControllerStartsTheNewOneFromItsDefaults) {
    Animator& a = Make("Boss");
    a.SetInteger("step", 7);
    a.SetTrigger("Attack");
    Step();
    a.SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Animators/Panel"));
    EXPECT_TRUE(Info(a).IsName("Hidden"));
    EXPECT_FALSE(a.GetBool("visible"));
    a.SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Animators/Boss"));
    EXPECT_TRUE(Info(a).IsName("Idle"));
    EXPECT_EQ(a.GetInteger("step"), 3);

    a.SetRuntimeAnimatorController(nullptr);
    Step();
    EXPECT_TRUE(Info(a).name.empty());
    a.SetTrigger("Attack");  // nothing to set: no controller, no message
    EXPECT_TRUE(warnings().empty());
}

TEST_F(AnimatorTest, UnknownAndMistypedParametersWarnOncePerName) {
    Animator& a = Make("Boss");
    a.SetBool("nope", true);
    a.SetBool("nope", true);
    a.SetFloat("Walk", 1);  // a bool
    a.SetTrigger(Animator::StringToHash("Hit"));
    EXPECT_EQ(warnings().size(), 2u);
    EXPECT_TRUE(a.GetBool(Animator::StringToHash("Hit")));
    EXPECT_FALSE(a.GetBool("Walk"));
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(1).name, "");
    EXPECT_TRUE(errors().empty());
}

TEST_F(AnimatorTest, FaultyControllerIsLoggedOnceAndItsSoundPartsWork) {
    Animator& a = Make("Broken");
    EXPECT_EQ(errors().size(), 2u);  // the unknown state and the unknown parameter
    EXPECT_EQ(warnings().size(), 1u);  // the transition that could never be decided
    a.SetTrigger("go");
    Step();
    EXPECT_TRUE(Info(a).IsName("End"));
    Make("Broken", "Second");
    EXPECT_EQ(errors().size(), 2u);
}
