// RoutineTask: the scheduler's record of one started routine. Every coroutine frame of the
// routine (the root and the nested routines it awaits) points at it through its promise, so a
// wait records itself here directly, without asking the scheduler who is running.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/routine/WaitKind.h"

namespace Engine {

class RoutineScheduler;

struct RoutineTask {
    // Bits of `state`. A resume clears them; the wait the routine suspends on sets kSuspended,
    // so "exactly kSuspended" after a resume means it waits on us and nobody asked it to stop.
    static constexpr uint8_t kSuspended = 1;
    static constexpr uint8_t kStopRequested = 2;
    static constexpr uint8_t kIdle = 4;

    // The wait lists, one per place in the frame where routines resume.
    enum List : uint8_t { kFrameList, kFixedList, kEndOfFrameList, kListCount, kNoList = kListCount };
    static constexpr List ListOf(WaitKind kind) {
        return kind == WaitKind::FixedStep ? kFixedList : kind == WaitKind::EndOfFrame ? kEndOfFrameList : kFrameList;
    }

    bool running() const { return (state & (kSuspended | kIdle)) == 0; }
    bool stopRequested() const { return (state & kStopRequested) != 0; }

    // Hot: written by every wait, read on every resume.
    uint32_t generation = 1;
    uint8_t state = kIdle;
    WaitKind kind = WaitKind::NextFrame;
    List list = kNoList;  // the list of the wait it suspended on
    void* at = nullptr;  // where the suspended routine resumes: the innermost awaiting frame
    // Cold.
    bool alive = false;
    uint32_t index = 0;
    RoutineScheduler* scheduler = nullptr;
    std::coroutine_handle<> root;
    const void* owner = nullptr;
    Clock clock = Clock::Scaled;
    double deadline = 0;
    bool until = true;
    std::unique_ptr<std::function<bool()>> predicate;
};

}  // namespace Engine
