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
#include <memory>

#include "engine/core/Clock.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineTask.h"
#include "engine/routine/WaitKind.h"

namespace Engine {

class RoutineWait;

// The frame waits, kept to one byte because routines make one on every frame they wait.
class FrameWait {
public:
    constexpr explicit FrameWait(WaitKind kind) : _kind(kind) {}
    operator RoutineWait() const;
    constexpr WaitKind kind() const { return _kind; }

    constexpr bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;  // inline, below
    void await_resume() const noexcept {}

private:
    WaitKind _kind;
};

class RoutineWait {
public:
    using Kind = WaitKind;

    static constexpr FrameWait NextFrame() { return FrameWait(Kind::NextFrame); }
    static constexpr FrameWait EndOfFrame() { return FrameWait(Kind::EndOfFrame); }
    static constexpr FrameWait FixedStep() { return FrameWait(Kind::FixedStep); }
    static RoutineWait Seconds(double seconds, Clock clock = Clock::Scaled);
    static RoutineWait Until(std::function<bool()> predicate);
    static RoutineWait While(std::function<bool()> predicate);

    RoutineWait(const RoutineWait& other);
    RoutineWait& operator=(const RoutineWait& other);
    RoutineWait(RoutineWait&&) noexcept = default;
    RoutineWait& operator=(RoutineWait&&) noexcept = default;
    ~RoutineWait() = default;

    Kind kind() const { return _kind; }

    bool await_ready() { return _kind >= Kind::Seconds && Satisfied(); }
    void await_suspend(Routine::Handle h);  // inline, below
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    friend class FrameWait;
    explicit RoutineWait(Kind kind) : _kind(kind) {}
    bool Satisfied();

    Kind _kind;
    Clock _clock = Clock::Scaled;
    double _seconds = 0;
    bool _until = true;
    // Boxed so the frame and time waits stay small and trivially cheap to make and drop.
    std::unique_ptr<std::function<bool()>> _predicate;
};

}  // namespace Engine

#include "engine/routine/RoutineScheduler.h"

namespace Engine {

// Inline: this is the hot path of every routine that waits frame by frame. The scheduler files
// the task in the list of its wait once the resume returns.
// Every routine frame runs inside a started task: the scheduler gives the root its task and an
// awaited routine inherits its parent's.
inline void FrameWait::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask& task = *h.promise().task;
    task.at = h.address();
    task.kind = _kind;
    task.list = RoutineTask::ListOf(_kind);
    task.state |= RoutineTask::kSuspended;
}

inline void RoutineWait::await_suspend(Routine::Handle h) {
    RoutineTask& task = *h.promise().task;
    task.at = h.address();
    task.kind = _kind;
    task.list = RoutineTask::ListOf(_kind);
    task.state |= RoutineTask::kSuspended;
    if (_kind >= Kind::Seconds) task.scheduler->PrepareTimed(task, *this);
}

inline FrameWait::operator RoutineWait() const { return RoutineWait(_kind); }

}  // namespace Engine
