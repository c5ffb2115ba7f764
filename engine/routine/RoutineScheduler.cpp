#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineWait.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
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
    if (RoutineScheduler* s = RoutineScheduler::Current()) s->FailCurrent();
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

RoutineScheduler::RoutineScheduler(const TimeState& time)
    : _time(time), _frameCount(&time.frameCount), _previous(s_current) {
    _tasks.emplace_back();
    s_current = this;
}

RoutineScheduler::~RoutineScheduler() {
    if (s_current == this) s_current = _previous;
    for (auto& task : _tasks)
        if (task && task->alive && task->root) task->root.destroy();
}

// Inlined into the passes: it runs once per resume.
[[gnu::always_inline]] inline void RoutineScheduler::Run(Task& task, void* frame) {
    Task* outer = _current;
    _current = &task;
    task.running = true;
    task.suspended = false;
    std::coroutine_handle<>::from_address(frame).resume();
    task.running = false;
    _current = outer;
    // Not suspended on one of our waits: the routine ran to its end (or awaited something foreign).
    if (task.stopRequested || !task.suspended) Finish(&task);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.Valid() || routine.Done()) return {};
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_tasks.size());
        _tasks.push_back(std::make_unique<Task>());
        _tasks.back()->index = index;
    }
    Task* task = _tasks[index].get();
    task->root = routine.Release();
    task->owner = owner;
    task->alive = true;
    task->stopRequested = false;
    ++_running;
    const RoutineHandle handle(index, task->generation);
    Run(*task, task->root.address());
    return IsRunning(handle) ? handle : RoutineHandle();
}

RoutineScheduler::Task* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle || handle.Index() >= _tasks.size()) return nullptr;
    Task* task = _tasks[handle.Index()].get();
    return task->alive && task->generation == handle.Generation() ? task : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Task* task = Find(handle);
    return task && !task->stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Task* task = Find(handle)) {
        if (task->running)
            task->stopRequested = true;
        else
            Finish(task);
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    for (size_t i = 1; i < _tasks.size(); ++i) {
        Task* task = _tasks[i].get();
        if (!task->alive || task->owner != owner) continue;
        if (task->running)
            task->stopRequested = true;
        else
            Finish(task);
    }
}

void RoutineScheduler::FailCurrent() {
    if (_current) _current->stopRequested = true;
}


void RoutineScheduler::Finish(Task* task) {
    // Destroying the frame can run destructors that stop other routines; mark first.
    task->alive = false;
    ++task->generation;
    --_running;
    task->predicate = nullptr;
    auto root = std::exchange(task->root, {});
    if (root) root.destroy();
    _free.push_back(task->index);
}

void RoutineScheduler::PrepareTimed(Task& task, RoutineWait& wait) {
    if (wait._kind == RoutineWait::Kind::Seconds) {
        task.clock = wait._clock;
        task.deadline = _time.Now(wait._clock) + wait._seconds;
    } else {
        task.until = wait._until;
        task.predicate = std::move(wait._predicate);
    }
}

bool RoutineScheduler::Ready(const Task& task) const {
    switch (task.kind) {
        case RoutineWait::Kind::Seconds: return _time.Now(task.clock) >= task.deadline;
        case RoutineWait::Kind::Predicate: return !task.predicate || !*task.predicate || (*task.predicate)() == task.until;
        default: return true;
    }
}

void RoutineScheduler::Pass(std::vector<Entry>& list, bool checkFrame) {
    // Tasks that suspend during this pass land in `list` again and wait for the next one.
    _scratch.swap(list);
    const int64_t now = _time.frameCount;
    for (const Entry& e : _scratch) {
        Task& task = *e.task;
        if (task.generation != e.generation) continue;  // stopped or ended since it suspended
        const bool due = !(checkFrame && task.frame >= now) &&
                         (task.kind == RoutineWait::Kind::NextFrame || Ready(task));
        if (!due) {
            if (task.generation == e.generation) list.push_back(e);  // a predicate may have stopped it
            continue;
        }
        Run(task, e.frame);
    }
    _scratch.clear();
}

void RoutineScheduler::ResumeFixedStep() { Pass(_fixed, false); }
void RoutineScheduler::ResumeFrame() { Pass(_frame, true); }
// Only tasks that were waiting when the pass began resume, so no frame check is needed here.
void RoutineScheduler::ResumeEndOfFrame() { Pass(_endOfFrame, false); }

}  // namespace Engine
