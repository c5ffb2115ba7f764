// RoutineWait: what a routine can co_await to suspend.
//
//   co_await RoutineWait::NextFrame();                 resumes after the next frame's Update
//   co_await RoutineWait::EndOfFrame();                resumes after this frame has rendered
//   co_await RoutineWait::FixedStep();                 resumes after the next physics step
//   co_await RoutineWait::Seconds(0.5);                game time (follows the time scale)
//   co_await RoutineWait::Seconds(0.5, Clock::Unscaled);   or Clock::Realtime
//   co_await RoutineWait::Until([&] { return ready; });   checked once per frame
//   co_await RoutineWait::While([&] { return busy; });
//
// A wait that already holds (0 seconds, a predicate already met) does not suspend at all.
#pragma once

#include <coroutine>
#include <functional>

#include "engine/core/Clock.h"

namespace Engine {

class RoutineWait {
public:
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, Predicate };

    static RoutineWait NextFrame() { return RoutineWait(Kind::NextFrame); }
    static RoutineWait EndOfFrame() { return RoutineWait(Kind::EndOfFrame); }
    static RoutineWait FixedStep() { return RoutineWait(Kind::FixedStep); }
    static RoutineWait Seconds(double seconds, Clock clock = Clock::Scaled);
    static RoutineWait Until(std::function<bool()> predicate);
    static RoutineWait While(std::function<bool()> predicate);

    Kind kind() const { return _kind; }

    bool await_ready();
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit RoutineWait(Kind kind) : _kind(kind) {}

    Kind _kind;
    Clock _clock = Clock::Scaled;
    double _seconds = 0;
    bool _until = true;
    std::function<bool()> _predicate;
};

}  // namespace Engine
