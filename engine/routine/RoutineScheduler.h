// RoutineScheduler: runs the routines of one engine instance.
//
// Each started routine is a task: the root coroutine frame (owned here) and the point where it
// waits (the innermost nested routine). The frame loop calls the Resume* passes at the places of
// the frame the waits name. A task stopped while it is running is destroyed as soon as control
// comes back to the scheduler, never under its own feet.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineWait.h"

namespace Engine {

class TimeState;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first suspension. Returns an empty handle when the routine is
    // empty or already ran to its end. `owner` is an opaque tag used by StopAll.
    RoutineHandle Start(Routine routine, const void* owner);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return _running; }

    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    // Called by RoutineWait while a task is being resumed.
    void Suspend(RoutineWait& wait, std::coroutine_handle<> at);
    // Called by a routine's promise when its body throws; ends the current task.
    void FailCurrent();
    bool InsideRoutine() const { return _current != nullptr; }

    static RoutineScheduler* Current();

private:
    struct Task {
        std::coroutine_handle<> root;
        std::coroutine_handle<> resumeAt;
        uint32_t index = 0;
        const void* owner = nullptr;
        uint32_t generation = 1;
        bool alive = false;
        bool running = false;
        bool stopRequested = false;
        RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
        Clock clock = Clock::Scaled;
        double deadline = 0;
        bool until = true;
        std::function<bool()> predicate;
        int64_t frame = 0;
    };
    struct Entry {
        Task* task;
        uint32_t generation;
    };

    Task* Find(RoutineHandle handle) const;
    void Run(Task* task, std::coroutine_handle<> at);
    void Finish(Task* task);
    bool Ready(const Task& task) const;
    void Pass(std::vector<Entry>& list, bool checkFrame);

    const TimeState& _time;
    std::vector<std::unique_ptr<Task>> _tasks;  // slot 0 unused
    std::vector<uint32_t> _free;
    std::vector<Entry> _fixed, _frame, _endOfFrame, _scratch;
    Task* _current = nullptr;
    size_t _running = 0;
};

}  // namespace Engine
