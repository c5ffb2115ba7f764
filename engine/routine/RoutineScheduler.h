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
#include "engine/core/Clock.h"
#include "engine/routine/WaitKind.h"

namespace Engine {

class TimeState;
class RoutineWait;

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
    // `timed` carries the deadline or predicate of Seconds and Predicate waits.
    void Suspend(WaitKind kind, std::coroutine_handle<> at, RoutineWait* timed) {
        Task* task = _current;
        task->suspended = true;
        task->kind = kind;
        task->frame = FrameCount();
        std::vector<Entry>* list = &_frame;
        if (kind == WaitKind::FixedStep) list = &_fixed;
        else if (kind == WaitKind::EndOfFrame) list = &_endOfFrame;
        else if (timed) PrepareTimed(*task, *timed);
        // Built in place: copying a freshly stored Entry defeats store forwarding on this hot path.
        list->emplace_back(task, task->generation, at.address());
    }
    // Called by a routine's promise when its body throws; ends the current task.
    void FailCurrent();
    bool InsideRoutine() const { return _current != nullptr; }

    // The scheduler of the current engine instance.
    static RoutineScheduler* Current() { return s_current; }

private:
    struct Task {
        // Hot: read on every resume.
        uint32_t generation = 1;
        bool running = false;
        bool stopRequested = false;
        bool suspended = false;  // the last resume ended on one of our waits
        WaitKind kind = WaitKind::NextFrame;
        int64_t frame = 0;       // frame in which it suspended
        // Cold.
        bool alive = false;
        uint32_t index = 0;
        std::coroutine_handle<> root;
        const void* owner = nullptr;
        Clock clock = Clock::Scaled;
        double deadline = 0;
        bool until = true;
        std::unique_ptr<std::function<bool()>> predicate;
    };
    struct Entry {
        // Spelled out for compilers without parenthesized aggregate initialisation (clang < 16).
        Entry(Task* t, uint32_t g, void* f) : task(t), generation(g), frame(f) {}
        Task* task;
        uint32_t generation;
        void* frame;  // where the suspended coroutine resumes
    };

    Task* Find(RoutineHandle handle) const;
    int64_t FrameCount() const { return *_frameCount; }
    void PrepareTimed(Task& task, RoutineWait& wait);
    void Run(Task& task, void* frame);
    void Finish(Task* task);
    bool Ready(const Task& task) const;
    void Pass(std::vector<Entry>& list, bool checkFrame);

    const TimeState& _time;
    const int64_t* _frameCount;
    std::vector<std::unique_ptr<Task>> _tasks;  // slot 0 unused
    std::vector<uint32_t> _free;
    std::vector<Entry> _fixed, _frame, _endOfFrame, _scratch;
    Task* _current = nullptr;
    size_t _running = 0;
    RoutineScheduler* _previous = nullptr;
    static inline RoutineScheduler* s_current = nullptr;
};

}  // namespace Engine
