// RoutineScheduler: runs the routines of one engine instance.
//
// Each started routine is a task (RoutineTask): the root coroutine frame (owned here) and the
// point where it waits (the innermost nested routine). The frame loop calls the Resume* passes at
// the places of the frame the waits name. A task's entry stays in its wait list for as long as it
// keeps waiting there, so a routine that waits frame after frame costs no list traffic. A task
// stopped while it is running is destroyed as soon as control comes back to the scheduler, never
// under its own feet.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineTask.h"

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

    // Called by a Seconds or predicate wait as its task suspends: keeps the deadline or predicate.
    void PrepareTimed(RoutineTask& task, RoutineWait& wait);

private:
    struct Entry {
        // Spelled out for compilers without parenthesized aggregate initialisation (clang < 16).
        Entry(RoutineTask* t, uint32_t g, uint32_t f) : task(t), generation(g), frame(f) {}
        RoutineTask* task;
        uint32_t generation;
        uint32_t frame;  // low bits of the frame count when the task came to this list
    };

    using List = RoutineTask::List;
    static constexpr List kFrameList = RoutineTask::kFrameList;
    static constexpr List kFixedList = RoutineTask::kFixedList;
    static constexpr List kEndOfFrameList = RoutineTask::kEndOfFrameList;
    static constexpr List kNoList = RoutineTask::kNoList;

    RoutineTask* Find(RoutineHandle handle) const;
    uint32_t Frame() const;
    void Run(RoutineTask& task);
    bool Settle(RoutineTask& task, List passing);
    void Stop(RoutineTask* task);
    void Finish(RoutineTask* task);
    bool Ready(const RoutineTask& task) const;
    template <List L>
    void Pass();

    const TimeState& _time;
    std::vector<std::unique_ptr<RoutineTask>> _tasks;  // slot 0 unused
    std::vector<uint32_t> _free;
    std::vector<Entry> _lists[RoutineTask::kListCount];
    size_t _running = 0;
};

}  // namespace Engine
