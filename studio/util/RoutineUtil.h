// RoutineUtil: the timed and conditional waits the studio's routines suspend on.
//
//   co_await RoutineUtil::WaitForSeconds(0.5);
//   co_await RoutineUtil::WaitForSecondsOrUntil(2, [this] { return _skipped; });
//   co_await RoutineUtil::WaitForEndOfFrame();
//
// Each wait is a nested routine that keeps its own deadline and re-tests once per frame, so a
// wait that already holds when it is first stepped costs no frame. The end-of-frame and
// physics-step waits are plain engine waits: they cost nothing to make, so there is no shared
// instance to keep (engine waits are move-only, so one could not be shared anyway).
#pragma once

#include <functional>

#include "engine/core/Clock.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineWait.h"

namespace Quillfern::Util {

class RoutineUtil final {
public:
    using Predicate = std::function<bool()>;

    RoutineUtil() = delete;

    static Engine::RoutineWait WaitForEndOfFrame() { return Engine::RoutineWait::EndOfFrame(); }
    static Engine::RoutineWait WaitForFixedUpdate() { return Engine::RoutineWait::FixedStep(); }

    static Engine::Routine WaitForSeconds(double sec);
    static Engine::Routine WaitForSecondsUnscaled(double sec);
    static Engine::Routine WaitForSecondsRealtime(double sec);

    // A missing predicate ends the wait at once.
    static Engine::Routine WaitUntil(Predicate predicate);
    static Engine::Routine WaitWhile(Predicate predicate);

    // Combined waits: the time is up OR / AND the predicate is true (Until) or false (While).
    // The clock is read before the predicate, and the predicate is only called when its answer
    // can still matter. A missing predicate leaves the plain time wait.
    static Engine::Routine WaitForSecondsOrUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsAndUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsOrWhile(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsAndWhile(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);

    static Engine::Routine WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
    static Engine::Routine WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
    static Engine::Routine WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);

private:
    static double Now(Engine::Clock clock);
    static Engine::Routine TimeJob(Engine::Clock clock, double sec);
    static Engine::Routine PredicateJob(Engine::Clock clock, double sec, Predicate predicate, bool isOr, bool isUntil);
};

}  // namespace Quillfern::Util
