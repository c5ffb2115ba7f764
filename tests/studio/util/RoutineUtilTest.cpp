/*
 * Measures in which frame a coroutine wait ends, for waits on time, on a predicate and on both.
 * `EndFrame` starts a wait inside `Record`, which notes the frame number once the wait is over,
 * and then ticks frames until that happens or the allowance runs out. Most tests are tables of
 * cases that call `Fresh` first, so that frame numbers and clocks start again from zero. Frame
 * lengths and time scales are picked so that a wrong clock or a wrong combination ends in a
 * different frame.
 */
#include "studio/util/RoutineUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

using Engine::Routine;
using Engine::Time;

class Host : public Engine::Component {};

constexpr int64_t kNever = -1;
// With a time scale of 0 and frames of 1 s, a 0.9 s wait is up at this frame on each clock:
// game time stands still, unscaled time advances by the 1/3 s frame cap, real time by 1 s.
constexpr int64_t kScaledUp = kNever, kUnscaledUp = 3, kRealtimeUp = 1;

class RoutineUtilTest : public RuntimeFixture {
protected:
    // Starts `wait` after `framesBefore` frames and answers the frame it ended in (0 before the
    // first frame), or kNever when it still waits after `framesAfter` more.
    int64_t EndFrame(Routine wait, double delta = 0.25, int framesBefore = 0, int framesAfter = 12) {
        rt();
        Frames(framesBefore, delta);
        _end = kNever;
        // Starting already runs the wait up to its first suspension, so one that is over at once
        // ends in the current frame, before the loop below ticks.
        Engine::GameObject::Create("Host")->AddComponent<Host>()->StartRoutine(Record(std::move(wait)));
        for (int i = 0; i < framesAfter && _end == kNever; ++i) rt().Tick(delta);
        return _end;
    }

    // A new engine instance, so each case starts at frame 0.
    void Fresh(float timeScale = 1) {
        Restart();
        rt();
        // Set after the restart, so that it applies to the new engine instance.
        Time::SetTimeScale(timeScale);
    }

    // Takes the wait by value, so it lives in this coroutine's own frame for as long as it is
    // awaited.
    Routine Record(Routine wait) {
        co_await wait;
        _end = Time::frameCount();
    }

    int64_t _end = kNever;
};

TEST_F(RoutineUtilTest, TimeWaitsEndInTheFirstFrameTheirClockReachesTheDeadline) {
    using TimeWait = Routine (*)(double);
    // The three share one signature, so a table row can name its clock by function pointer.
    const TimeWait scaled = &RoutineUtil::WaitForSeconds, unscaled = &RoutineUtil::WaitForSecondsUnscaled,
                   realtime = &RoutineUtil::WaitForSecondsRealtime;
    struct Case {
        const char* name;
        TimeWait wait;
        double sec;
        float timeScale;
        double delta;
        int framesBefore;
        int64_t end;
    };
    // At 0.25 s a frame, 0.6 s is passed in frame 3, at 0.75 s. A scale of 2 makes each frame
    // count 0.5 s, which ends a 0.5 s wait in frame 1. On the unscaled clock two capped frames
    // give about 0.67 s, short of 0.9, and the third reaches it.
    const Case cases[] = {
        {"zero ends when first stepped", scaled, 0, 1, 0.25, 0, 0},
        {"negative ends when first stepped", scaled, -1, 1, 0.25, 0, 0},
        {"exact deadline", scaled, 0.5, 1, 0.25, 0, 2},
        {"deadline between frames", scaled, 0.6, 1, 0.25, 0, 3},
        {"deadline counts from the start", scaled, 0.5, 1, 0.25, 3, 5},
        {"scaled follows the time scale", scaled, 0.5, 2, 0.25, 0, 1},
        {"scaled stops at time scale 0", scaled, 0.5, 0, 0.25, 0, kNever},
        {"unscaled ignores time scale 0", unscaled, 0.5, 0, 0.25, 0, 2},
        {"unscaled is capped per frame", unscaled, 0.9, 0, 1.0, 0, kUnscaledUp},
        {"realtime is not", realtime, 0.9, 0, 1.0, 0, kRealtimeUp},
        {"realtime zero", realtime, 0, 0, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.timeScale);
        // The wait is created before the leading frames run, yet its time counts from the first
        // step: started in frame 3, 0.5 s ends in frame 5. Counted from its creation it would be
        // over at once.
        EXPECT_EQ(EndFrame(c.wait(c.sec), c.delta, c.framesBefore), c.end);
    }
}

TEST_F(RoutineUtilTest, PredicateWaitsTestOnTheFirstStepAndOncePerFrame) {
    struct Case {
        const char* name;
        std::function<Routine()> wait;
        int64_t end;
    };
    // The rows hold factories rather than waits, so that a routine is created after `Fresh` has
    // set up its engine. A missing predicate ends the wait at once in both forms.
    const Case cases[] = {
        {"until, met in frame 3", [] { return RoutineUtil::WaitUntil([] { return Time::frameCount() >= 3; }); }, 3},
        {"while, released in frame 3", [] { return RoutineUtil::WaitWhile([] { return Time::frameCount() < 3; }); }, 3},
        {"until, met at the start", [] { return RoutineUtil::WaitUntil([] { return true; }); }, 0},
        {"while, released at the start", [] { return RoutineUtil::WaitWhile([] { return false; }); }, 0},
        {"until without predicate", [] { return RoutineUtil::WaitUntil(nullptr); }, 0},
        {"while without predicate", [] { return RoutineUtil::WaitWhile(nullptr); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        EXPECT_EQ(EndFrame(c.wait()), c.end);
    }
}

TEST_F(RoutineUtilTest, CombinedWaitsJoinTimeAndPredicateWithOrAndAnd) {
    // 0.5 s at 0.25 s a frame: the time is up in frame 2.
    struct Scenario {
        const char* name;
        int64_t metFrom;  // first frame in which the predicate's condition holds
        int64_t orEnd, andEnd;
    };
    // Or takes the earlier of the two frames and And the later: met in frame 4 with the time up in
    // frame 2 gives 2 and 4. Frame 1000 lies beyond the 12 frames that `EndFrame` allows.
    const Scenario scenarios[] = {
        {"met from the start", 0, 0, 2},
        {"met before the time is up", 1, 1, 2},
        {"met after the time is up", 4, 2, 4},
        {"never met", 1000, 2, kNever},
    };
    using Combined = Routine (*)(double, RoutineUtil::Predicate);
    struct Form {
        const char* name;
        Combined wait;
        bool isOr, isUntil;
    };
    const Form forms[] = {
        {"OrUntil", &RoutineUtil::WaitForSecondsOrUntil, true, true},
        {"AndUntil", &RoutineUtil::WaitForSecondsAndUntil, false, true},
        {"OrWhile", &RoutineUtil::WaitForSecondsOrWhile, true, false},
        {"AndWhile", &RoutineUtil::WaitForSecondsAndWhile, false, false},
    };
    for (const Form& f : forms)
        for (const Scenario& s : scenarios) {
            SCOPED_TRACE(std::string(f.name) + ", " + s.name);
            Fresh();
            const int64_t metFrom = s.metFrom;
            const bool isUntil = f.isUntil;
            // One expression serves both forms: for Until it turns true at `metFrom`, for While it
            // turns false there, which is what releases that wait.
            auto predicate = [=] { return (Time::frameCount() >= metFrom) == isUntil; };
            EXPECT_EQ(EndFrame(f.wait(0.5, predicate)), f.isOr ? s.orEnd : s.andEnd);
        }
}

TEST_F(RoutineUtilTest, EachCombinedWaitCountsOnItsOwnClock) {
    using Combined = Routine (*)(double, RoutineUtil::Predicate);
    struct Form {
        const char* name;
        Combined wait;
        bool isUntil;
        int64_t endWhenMet, endWhenNotMet;
    };
    // The predicate's answer is constant here, so the clock alone decides when a wait doesn't end
    // at once. Time scale 0 and 1 s frames give the three clocks different results, so a form tied
    // to the wrong one fails its row.
    const Form forms[] = {
        {"WaitForSecondsOrUntil", &RoutineUtil::WaitForSecondsOrUntil, true, 0, kScaledUp},
        {"WaitForSecondsAndUntil", &RoutineUtil::WaitForSecondsAndUntil, true, kScaledUp, kNever},
        {"WaitForSecondsOrWhile", &RoutineUtil::WaitForSecondsOrWhile, false, 0, kScaledUp},
        {"WaitForSecondsAndWhile", &RoutineUtil::WaitForSecondsAndWhile, false, kScaledUp, kNever},
        {"WaitForSecondsUnscaledOrUntil", &RoutineUtil::WaitForSecondsUnscaledOrUntil, true, 0, kUnscaledUp},
        {"WaitForSecondsUnscaledAndUntil", &RoutineUtil::WaitForSecondsUnscaledAndUntil, true, kUnscaledUp, kNever},
        {"WaitForSecondsUnscaledOrWhile", &RoutineUtil::WaitForSecondsUnscaledOrWhile, false, 0, kUnscaledUp},
        {"WaitForSecondsUnscaledAndWhile", &RoutineUtil::WaitForSecondsUnscaledAndWhile, false, kUnscaledUp, kNever},
        {"WaitForSecondsRealtimeOrUntil", &RoutineUtil::WaitForSecondsRealtimeOrUntil, true, 0, kRealtimeUp},
        {"WaitForSecondsRealtimeAndUntil", &RoutineUtil::WaitForSecondsRealtimeAndUntil, true, kRealtimeUp, kNever},
        {"WaitForSecondsRealtimeOrWhile", &RoutineUtil::WaitForSecondsRealtimeOrWhile, false, 0, kRealtimeUp},
        {"WaitForSecondsRealtimeAndWhile", &RoutineUtil::WaitForSecondsRealtimeAndWhile, false, kRealtimeUp, kNever},
    };
    for (const Form& f : forms)
        for (bool met : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (met ? ", met" : ", not met"));
            Fresh(0);
            // A While form is released by false, so "met" has to be turned round for it.
            const bool value = met == f.isUntil;
            EXPECT_EQ(EndFrame(f.wait(0.9, [value] { return value; }), 1.0), met ? f.endWhenMet : f.endWhenNotMet);
        }
}

TEST_F(RoutineUtilTest, CombinedWaitsAskThePredicateOnlyWhileItsAnswerMatters) {
    using Combined = Routine (*)(double, RoutineUtil::Predicate);
    struct Case {
        const char* name;
        Combined wait;
        double sec;
        bool answer;
        int64_t end;
        int calls;
        bool callsAfterTimeUp;  // every call came once the time was up (else: every call before)
    };
    // Or asks in frames 0 and 1, at 0 and 0.25 s, and no longer in frame 2 when the time is up: 2
    // calls. And first asks in frame 2. If the answer stays false it asks once in each of frames 2
    // to 12, which makes 11 calls.
    const Case cases[] = {
        {"Or, time up at the start", &RoutineUtil::WaitForSecondsOrUntil, 0, false, 0, 0, false},
        {"Or, not once the time is up", &RoutineUtil::WaitForSecondsOrUntil, 0.5, false, 2, 2, false},
        {"Or While", &RoutineUtil::WaitForSecondsOrWhile, 0.5, true, 2, 2, false},
        {"And, not before the time is up", &RoutineUtil::WaitForSecondsAndUntil, 0.5, true, 2, 1, true},
        {"And While", &RoutineUtil::WaitForSecondsAndWhile, 0.5, false, 2, 1, true},
        {"And, each frame once the time is up", &RoutineUtil::WaitForSecondsAndUntil, 0.5, false, kNever, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Records game time rather than a plain count, so the calls can be placed before or after
        // the 0.5 s deadline.
        std::vector<double> calledAt;
        const bool answer = c.answer;
        auto predicate = [&calledAt, answer] {
            calledAt.push_back(Time::timeAsDouble());
            return answer;
        };
        EXPECT_EQ(EndFrame(c.wait(c.sec, predicate)), c.end);
        EXPECT_EQ(static_cast<int>(calledAt.size()), c.calls);
        if (c.callsAfterTimeUp)
            for (double t : calledAt) EXPECT_GE(t, 0.5);
        else
            for (double t : calledAt) EXPECT_LT(t, 0.5);
        Restart();  // the routine still waiting refers to calledAt
    }
}

TEST_F(RoutineUtilTest, CombinedWaitWithoutPredicateIsThePlainTimeWait) {
    // Without a predicate the time still has to pass, even in the Or form, whereas
    // `WaitUntil(nullptr)` ends at once.
    EXPECT_EQ(EndFrame(RoutineUtil::WaitForSecondsOrUntil(0.5, nullptr)), 2);
    Fresh();
    EXPECT_EQ(EndFrame(RoutineUtil::WaitForSecondsAndWhile(0.5, nullptr)), 2);
    Fresh(0);
    EXPECT_EQ(EndFrame(RoutineUtil::WaitForRealtime_PredicateJob(0.9, nullptr, true, false), 1.0), kRealtimeUp);
}

class Probe : public Engine::Component {
public:
    // Leaves a mark of the frame whose late update has run, for the coroutine below to compare
    // with.
    void LateUpdate() override { lateFrame = Time::frameCount(); }
    int64_t lateFrame = 0;
};

TEST_F(RoutineUtilTest, FramePointWaitsResumeAfterRenderingAndInsideThePhysicsStep) {
    rt();
    auto* probe = Engine::GameObject::Create("Probe")->AddComponent<Probe>();
    // Both start as false, so a coroutine that doesn't resume within the frame fails the test just
    // like one that resumes at the wrong point.
    bool afterLateUpdate = false, inFixedStep = false;
    // The pointers are parameters rather than captures: a coroutine copies its parameters into its
    // own frame, while captures stay in the lambda object. Resumed before the late update, it
    // would still find the previous frame's number in `lateFrame`.
    auto endOfFrame = [](Probe* p, bool* out) -> Routine {
        co_await RoutineUtil::WaitForEndOfFrame();
        *out = p->lateFrame == Time::frameCount();
    };
    auto fixedStep = [](bool* out) -> Routine {
        co_await RoutineUtil::WaitForFixedUpdate();
        *out = Time::inFixedTimeStep();
    };
    // Gives the probe a late update in an earlier frame, so the comparison later tests against a
    // real, older number.
    Frames(1);
    probe->StartRoutine(endOfFrame(probe, &afterLateUpdate));
    probe->StartRoutine(fixedStep(&inFixedStep));
    Frames(1);
    EXPECT_TRUE(afterLateUpdate);
    EXPECT_TRUE(inFixedStep);
}

}  // namespace
}  // namespace Quillfern::Util
