/*
 * Waits written as coroutines that test their condition once per frame. The named variants only
 * choose a clock and two flags, then end in TimeJob for a plain delay or PredicateJob for a delay
 * combined with a condition; WaitUntil and WaitWhile loop by themselves without a clock.
 * Conditions are tested before the first yield, so a wait that is already satisfied finishes
 * without waiting for a frame.
 */
#include "studio/util/RoutineUtil.h"

#include <utility>

#include "engine/core/Time.h"

namespace Quillfern::Util {

using Engine::Clock;
using Engine::Routine;
using Engine::RoutineWait;

// Scaled leaves the switch for the final return, which also gives a value outside the enum a
// result.
double RoutineUtil::Now(Clock clock) {
    switch (clock) {
        case Clock::Unscaled: return Engine::Time::unscaledTimeAsDouble();
        case Clock::Realtime: return Engine::Time::realtimeSinceStartupAsDouble();
        case Clock::Scaled: break;
    }
    return Engine::Time::timeAsDouble();
}

Routine RoutineUtil::TimeJob(Clock clock, double sec) {
    // A fixed deadline, so frame lengths don't add up to an error: 2 seconds from 10 ends on the
    // first frame at 12 or later. Zero or negative sec ends at once.
    const double secDone = Now(clock) + sec;
    while (Now(clock) < secDone) co_await RoutineWait::NextFrame();
}

// isUntil is the predicate result that counts as done: true for the Until forms, false for the
// While forms. Without a predicate both modes reduce to the plain delay. Example with isUntil
// true, sec 2, started at 10: if the predicate turns true at 11, Or ends at 11, while And ends at
// 12 provided it is still true then.
Routine RoutineUtil::PredicateJob(Clock clock, double sec, Predicate predicate, bool isOr, bool isUntil) {
    const double secDone = Now(clock) + sec;
    for (;;) {
        const bool timeUp = Now(clock) >= secDone;
        // The short circuits are the contract: Or never asks once the time is up, And never
        // asks before it.
        const bool done = isOr ? timeUp || (predicate && predicate() == isUntil)
                               : timeUp && (!predicate || predicate() == isUntil);
        if (done) co_return;
        co_await RoutineWait::NextFrame();
    }
}

Routine RoutineUtil::WaitForSeconds(double sec) { return TimeJob(Clock::Scaled, sec); }
Routine RoutineUtil::WaitForSecondsUnscaled(double sec) { return TimeJob(Clock::Unscaled, sec); }
Routine RoutineUtil::WaitForSecondsRealtime(double sec) { return TimeJob(Clock::Realtime, sec); }

Routine RoutineUtil::WaitUntil(Predicate predicate) {
    // No predicate means nothing to wait for; calling an empty one is avoided.
    if (!predicate) co_return;
    while (!predicate()) co_await RoutineWait::NextFrame();
}

Routine RoutineUtil::WaitWhile(Predicate predicate) {
    if (!predicate) co_return;
    while (predicate()) co_await RoutineWait::NextFrame();
}

// The predicate is moved on into PredicateJob's coroutine, which calls it on later frames, so
// whatever it refers to must outlive the wait.
Routine RoutineUtil::WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return PredicateJob(Clock::Scaled, sec, std::move(predicate), isOr, isUntil);
}
Routine RoutineUtil::WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return PredicateJob(Clock::Unscaled, sec, std::move(predicate), isOr, isUntil);
}
Routine RoutineUtil::WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return PredicateJob(Clock::Realtime, sec, std::move(predicate), isOr, isUntil);
}

// Ends at whichever comes first, the deadline or a true result.
Routine RoutineUtil::WaitForSecondsOrUntil(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), true, true);
}
Routine RoutineUtil::WaitForSecondsAndUntil(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), false, true);
}
Routine RoutineUtil::WaitForSecondsOrWhile(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), true, false);
}
// With sec 3, a predicate that turns false after 5 seconds ends the wait at 5; one that is false
// at 1 and true again at 3 keeps it going.
Routine RoutineUtil::WaitForSecondsAndWhile(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), false, false);
}

Routine RoutineUtil::WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), true, true);
}
// A true result that comes and goes before the deadline is missed, since the predicate isn't
// called until then.
Routine RoutineUtil::WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), false, true);
}
Routine RoutineUtil::WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), true, false);
}
Routine RoutineUtil::WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), false, false);
}

Routine RoutineUtil::WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), true, true);
}
Routine RoutineUtil::WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), false, true);
}
// The delay acts as a timeout here: the wait ends when the predicate turns false, or at the
// deadline even if it still holds.
Routine RoutineUtil::WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), true, false);
}
Routine RoutineUtil::WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), false, false);
}

}  // namespace Quillfern::Util
