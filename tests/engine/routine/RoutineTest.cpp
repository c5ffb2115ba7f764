/*
 * Checks when coroutines started on a component run, wait, stop and end. Small helper routines
 * write to the shared call log or count their steps; a test starts them on a Probe, advances the
 * runtime with Frames and compares the log or the counter. The Probe logs its own lifecycle calls
 * to the same place, so the log also shows where in a frame a routine resumed. Tests drain it with
 * Take before the part they want to examine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineWait.h"
#include "tests/support/Probe.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;
using Calls_ = std::vector<std::string>;

namespace {

// Records "<tag>@<frame>" each time it passes a step, so a test reads when each wait ended.
Routine Steps(std::string tag, std::vector<RoutineWait> waits) {
    // The tag and the waits are taken by value, so they live in the coroutine frame and are still
    // there when the routine resumes after the caller's temporaries are gone.
    Calls().Add(tag, ("start@" + std::to_string(Time::frameCount())).c_str());
    for (RoutineWait& w : waits) {
        co_await w;
        Calls().Add(tag, ("@" + std::to_string(Time::frameCount())).c_str());
    }
}

// Takes a reference, so the counter has to outlive the routine. One step is counted before the
// wait and one a frame later.
Routine Child(int& counter) {
    ++counter;
    co_await RoutineWait::NextFrame();
    ++counter;
}

// The co_return is what makes this function a coroutine, although it has nothing to wait for.
Routine NoSuspend(int& counter) {
    ++counter;
    co_return;
}

Routine Parent(int& counter) {
    co_await NoSuspend(counter);
    Calls().Add("parent", ("after-nosuspend@" + std::to_string(Time::frameCount())).c_str());
    co_await Child(counter);
    Calls().Add("parent", ("after-child@" + std::to_string(Time::frameCount())).c_str());
}

// Has no end of its own; the count is one for the start plus one for each later resumption.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await RoutineWait::NextFrame();
    }
}

}  // namespace

class RoutineTest : public RuntimeFixture {
protected:
    RoutineTest() { Register<Probe>("Probe"); }
    // Each call makes a new object, so calling it twice gives two independent owners.
    Probe* Owner() { return GameObject::Create("owner")->AddComponent<Probe>(); }
};

TEST_F(RoutineTest, StartRunsEagerlyUpToTheFirstSuspension) {
    rt();
    Probe* owner = Owner();
    // Drops what creating the owner logged.
    Calls().Take();
    RoutineHandle h = owner->StartRoutine(Steps("r", {}));
    EXPECT_EQ(Calls().Take(), (Calls_{"r:start@0"}));
    EXPECT_FALSE(h);  // it ended inside the call
}

TEST_F(RoutineTest, EachWaitEndsInTheExpectedFrame) {
    rt();
    Probe* owner = Owner();
    Frames(1);
    Calls().Take();
    // Started in frame 1 (outside a frame, after frame 1 ended).
    owner->StartRoutine(Steps("next", {RoutineWait::NextFrame(), RoutineWait::NextFrame()}));
    owner->StartRoutine(Steps("sec", {RoutineWait::Seconds(0.11)}));            // due at 0.127 s
    owner->StartRoutine(Steps("zero", {RoutineWait::Seconds(0)}));              // no frame at all
    owner->StartRoutine(Steps("eof", {RoutineWait::EndOfFrame()}));
    // Read through a reference by the Until condition. It is false during frames 2 to 4 and set
    // before frame 5, hence "until:@5".
    bool flag = false;
    owner->StartRoutine(Steps("until", {RoutineWait::Until([&] { return flag; })}));
    Frames(3);
    flag = true;
    Frames(5);
    Calls_ calls;
    // The Probe's own lifecycle entries are filtered out. Among the rest, sec ends in frame 8
    // because frame 7 is at about 0.117 s, still before 0.127 s, and frame 8 at about 0.133 s.
    for (const auto& c : Calls().Take())
        if (c.rfind("owner:", 0) != 0) calls.push_back(c);
    EXPECT_EQ(calls, (Calls_{"next:start@1", "sec:start@1", "zero:start@1", "zero:@1", "eof:start@1",
                             "until:start@1", "next:@2", "eof:@2", "next:@3", "until:@5", "sec:@8"}));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileUnscaledAndRealtimeRun) {
    rt();
    Probe* owner = Owner();
    Time::SetTimeScale(0);
    RoutineHandle scaled = owner->StartRoutine(Steps("s", {RoutineWait::Seconds(0.5)}));
    RoutineHandle unscaled = owner->StartRoutine(Steps("u", {RoutineWait::Seconds(0.5, Clock::Unscaled)}));
    RoutineHandle real = owner->StartRoutine(Steps("r", {RoutineWait::Seconds(0.5, Clock::Realtime)}));
    // At 60 frames a second, 31 frames are about 0.517 s, just past the 0.5 s waits; the scaled
    // clock has not moved at all.
    Frames(31);
    EXPECT_TRUE(rt().Routines().IsRunning(scaled));
    EXPECT_FALSE(rt().Routines().IsRunning(unscaled));
    EXPECT_FALSE(rt().Routines().IsRunning(real));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateAndFixedStepAfterFixedUpdate) {
    rt();
    Probe* owner = Owner();
    Frames(1);
    Calls().Take();
    owner->StartRoutine(Steps("eof", {RoutineWait::EndOfFrame()}));
    owner->StartRoutine(Steps("fixed", {RoutineWait::FixedStep()}));
    // Drops the two start entries, so the comparison below sees frame 2 alone.
    Calls().Take();
    Frames(1);  // frame 2 holds the first fixed step
    EXPECT_EQ(Calls().Take(), (Calls_{"owner:FixedUpdate", "fixed:@2", "owner:Update", "owner:LateUpdate", "eof:@2"}));
}

TEST_F(RoutineTest, NestedRoutinesRunInPlaceAndAChildThatNeverWaitsCostsNoFrame) {
    rt();
    Probe* owner = Owner();
    Calls().Take();
    int counter = 0;
    owner->StartRoutine(Parent(counter));
    // NoSuspend and the first half of Child both ran inside StartRoutine; the second half of Child
    // needs the next frame.
    EXPECT_EQ(counter, 2);
    Frames(1);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(Calls().Take(), (Calls_{"parent:after-nosuspend@0", "owner:Start", "owner:Update", "parent:after-child@1",
                                      "owner:LateUpdate"}));
}

TEST_F(RoutineTest, StoppingEndsARoutineAndDestroysItsFrame) {
    rt();
    Probe* owner = Owner();
    int ticks = 0;
    RoutineHandle h = owner->StartRoutine(Forever(ticks));
    Frames(2);
    owner->StopRoutine(h);
    Frames(2);
    // One tick at the start and one in each of the first two frames; the two frames after the stop
    // add none.
    EXPECT_EQ(ticks, 3);
    owner->StopRoutine(h);  // stopping twice is harmless
    EXPECT_EQ(rt().Routines().RunningCount(), 0u);
}

struct OwnerCase {
    const char* name;
    // Applied to the owner right after the routine has started, when one tick is already counted.
    std::function<void(Probe&)> act;
    bool keepsRunning;
    int ticks;  // a deferred destroy lets the routine run once more in that frame
    // GoogleTest finds this by overload and prints the case name in place of raw bytes.
    friend void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the parameter to the existing fixture, so the cases share its registration and Owner.
class RoutineOwnerTest : public RoutineTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RoutineOwnerTest, OwnerStateDecidesWhetherRoutinesGoOn) {
    rt();
    Probe* owner = Owner();
    int ticks = 0;
    RoutineHandle h = owner->StartRoutine(Forever(ticks));
    GetParam().act(*owner);
    Frames(3);
    EXPECT_EQ(rt().Routines().IsRunning(h), GetParam().keepsRunning);
    // Disabling the component does not stop the routine: 1 + 3 frames = 4 ticks. Deactivating the
    // object or stopping all routines takes effect at once and leaves 1.
    EXPECT_EQ(ticks, GetParam().ticks);
}

// The last argument turns the case name into part of the test name, so names have to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineOwnerTest,
    ::testing::Values(OwnerCase{"disabled", [](Probe& p) { p.SetEnabled(false); }, true, 4},
                      OwnerCase{"deactivated", [](Probe& p) { p.gameObject().SetActive(false); }, false, 1},
                      OwnerCase{"destroyed", [](Probe& p) { Object::Destroy(&p); }, false, 2},
                      OwnerCase{"objectDestroyed", [](Probe& p) { Object::Destroy(&p.gameObject()); }, false, 2},
                      OwnerCase{"stopAll", [](Probe& p) { p.StopAllRoutines(); }, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ARoutineMayStopItselfAndAThrowingRoutineEndsWithALoggedException) {
    rt();
    Probe* owner = Owner();
    int after = 0;
    // What the routine needs comes in as parameters, which are stored in the coroutine frame;
    // captures would stay in the lambda object.
    auto selfStop = [](Probe* p, int& after) -> Routine {
        co_await RoutineWait::NextFrame();
        p->StopAllRoutines();
        co_await RoutineWait::NextFrame();
        ++after;
    };
    auto thrower = []() -> Routine {
        co_await RoutineWait::NextFrame();
        throw std::runtime_error("boom");
    };
    owner->StartRoutine(selfStop(owner, after));
    // A second owner is used so that the StopAllRoutines call above cannot end this routine before
    // it throws.
    Owner()->StartRoutine(thrower());
    Frames(4);
    // Had the routine survived its own stop, the second wait would have ended within these four
    // frames and made this 1.
    EXPECT_EQ(after, 0);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "boom");
    EXPECT_EQ(rt().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithAnError) {
    rt();
    Probe* owner = Owner();
    owner->gameObject().SetActive(false);
    int ticks = 0;
    // Calling Forever creates the routine without running its body; the body would begin in
    // StartRoutine, which refuses here, so ticks stays 0.
    EXPECT_FALSE(owner->StartRoutine(Forever(ticks)));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(errors().size(), 1u);
}
