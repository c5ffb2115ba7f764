#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineWait.h"

#include "engine/core/Debug.h"
#include "engine/core/TimeState.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("unknown exception in a routine");
    }
    failed = true;
    if (task) task->state |= RoutineTask::kStopRequested;
}

RoutineWait::RoutineWait(const RoutineWait& other)
    : _kind(other._kind), _clock(other._clock), _seconds(other._seconds), _until(other._until) {
    if (other._predicate) _predicate = std::make_unique<std::function<bool()>>(*other._predicate);
}

RoutineWait& RoutineWait::operator=(const RoutineWait& other) {
    if (this != &other) *this = RoutineWait(other);
    return *this;
}

RoutineWait RoutineWait::Seconds(double seconds, Clock clock) {
    RoutineWait w(Kind::Seconds);
    w._seconds = seconds;
    w._clock = clock;
    return w;
}

RoutineWait RoutineWait::Until(std::function<bool()> predicate) {
    RoutineWait w(Kind::Predicate);
    if (predicate) w._predicate = std::make_unique<std::function<bool()>>(std::move(predicate));
    return w;
}

RoutineWait RoutineWait::While(std::function<bool()> predicate) {
    RoutineWait w(Until(std::move(predicate)));
    w._until = false;
    return w;
}

bool RoutineWait::Satisfied() {
    if (_kind == Kind::Seconds) return _seconds <= 0;
    return !_predicate || (*_predicate)() == _until;
}

RoutineScheduler::RoutineScheduler(const TimeState& time) : _time(time) { _tasks.emplace_back(); }

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : _tasks)
        if (task && task->alive && task->root) task->root.destroy();
}

uint32_t RoutineScheduler::Frame() const { return static_cast<uint32_t>(_time.frameCount); }

// Inlined into the passes: it runs once per resume.
[[gnu::always_inline]] inline void RoutineScheduler::Run(RoutineTask& task) {
    task.state = 0;
    std::coroutine_handle<>::from_address(task.at).resume();
}

// After a resume: ends the task when it did not suspend on one of our waits (it ran to its end,
// was stopped, or awaited something foreign), else files it in the list of its wait. True when
// that is the list being passed, whose entry then stays where it is.
[[gnu::always_inline]] inline bool RoutineScheduler::Settle(RoutineTask& task, List passing) {
    if (task.state != RoutineTask::kSuspended) {
        Finish(&task);
        return false;
    }
    if (task.list == passing) return true;
    _lists[task.list].emplace_back(&task, task.generation, Frame());
    return false;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.Valid() || routine.Done()) return {};
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_tasks.size());
        _tasks.push_back(std::make_unique<RoutineTask>());
        _tasks.back()->index = index;
        _tasks.back()->scheduler = this;
    }
    RoutineTask* task = _tasks[index].get();
    task->root = routine.Release();
    task->at = task->root.address();
    Routine::Handle::from_address(task->at).promise().task = task;
    task->owner = owner;
    task->alive = true;
    ++_running;
    const RoutineHandle handle(index, task->generation);
    Run(*task);
    Settle(*task, kNoList);
    return IsRunning(handle) ? handle : RoutineHandle();
}

RoutineTask* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle || handle.Index() >= _tasks.size()) return nullptr;
    RoutineTask* task = _tasks[handle.Index()].get();
    return task->alive && task->generation == handle.Generation() ? task : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineTask* task = Find(handle);
    return task && !task->stopRequested();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineTask* task = Find(handle)) Stop(task);
}

void RoutineScheduler::StopAll(const void* owner) {
    for (size_t i = 1; i < _tasks.size(); ++i) {
        RoutineTask* task = _tasks[i].get();
        if (task->alive && task->owner == owner) Stop(task);
    }
}

void RoutineScheduler::Stop(RoutineTask* task) {
    if (task->running())
        task->state |= RoutineTask::kStopRequested;
    else
        Finish(task);
}

void RoutineScheduler::Finish(RoutineTask* task) {
    // Destroying the frame can run destructors that stop other routines; mark first.
    task->alive = false;
    task->state = RoutineTask::kIdle;
    ++task->generation;
    --_running;
    task->predicate = nullptr;
    auto root = std::exchange(task->root, {});
    if (root) root.destroy();
    _free.push_back(task->index);
}

void RoutineScheduler::PrepareTimed(RoutineTask& task, RoutineWait& wait) {
    if (wait._kind == RoutineWait::Kind::Seconds) {
        task.clock = wait._clock;
        task.deadline = _time.Now(wait._clock) + wait._seconds;
    } else {
        task.until = wait._until;
        task.predicate = std::move(wait._predicate);
    }
}

bool RoutineScheduler::Ready(const RoutineTask& task) const {
    switch (task.kind) {
        case RoutineWait::Kind::Seconds: return _time.Now(task.clock) >= task.deadline;
        case RoutineWait::Kind::Predicate: return !task.predicate || !*task.predicate || (*task.predicate)() == task.until;
        default: return true;
    }
}

template <RoutineScheduler::List L>
void RoutineScheduler::Pass() {
    // Only the entries present when the pass begins are visited: tasks that come to wait here
    // during the pass are appended and wait for the next pass; frame waits that began earlier in
    // this same frame wait for the next frame too. Entries of tasks that ended or moved to another
    // list are dropped as the pass goes, compacting the list in place.
    std::vector<Entry>& list = _lists[L];
    const size_t count = list.size();
    const uint32_t now = Frame();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const Entry e = list[i];
        RoutineTask& task = *e.task;
        if (task.generation != e.generation) continue;  // stopped or ended since it suspended
        const bool due = !(L == kFrameList && e.frame == now) &&
                         (task.kind == RoutineWait::Kind::NextFrame || Ready(task));
        if (due) {
            Run(task);
            if (!Settle(task, L)) continue;
        } else if (task.generation != e.generation) {
            continue;  // a predicate stopped it
        }
        if (kept != i) list[kept] = e;
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

void RoutineScheduler::ResumeFixedStep() { Pass<kFixedList>(); }
void RoutineScheduler::ResumeFrame() { Pass<kFrameList>(); }
void RoutineScheduler::ResumeEndOfFrame() { Pass<kEndOfFrameList>(); }

}  // namespace Engine
