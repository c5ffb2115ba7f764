// Routine: a C++20 coroutine that runs across frames, the engine's form of a coroutine.
//
//   Routine Co_Blink(Ref<GameObject> target) {
//       for (int i = 0; i < 3; ++i) {
//           target->SetActive(false);
//           co_await RoutineWait::Seconds(0.1);
//           target->SetActive(true);
//           co_await RoutineWait::NextFrame();
//       }
//   }
//   _coBlink = StartRoutine(Co_Blink(target));
//
// A Routine does nothing until it is started on a component (Component::StartRoutine), which
// runs it at once up to its first suspension, or awaited inside another routine
// (`co_await Co_Child();`), which runs the child to its end before the parent goes on.
// Take parameters by value: a routine outlives the call that created it.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

struct RoutineTask;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        RoutineTask* task = nullptr;  // the started routine this frame runs in
        bool failed = false;  // the body threw: the routines awaiting it must not go on

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next && !h.promise().failed ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _h(std::exchange(other._h, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _h = std::exchange(other._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_h); }
    bool Done() const { return !_h || _h.done(); }

    // Gives up ownership of the coroutine frame (the scheduler takes it when the routine starts).
    Handle Release() { return std::exchange(_h, {}); }

    // Awaiting a routine runs it in place until it ends; an empty routine ends at once.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().continuation = parent;
            child.promise().task = parent.promise().task;
            return child;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {_h}; }

private:
    explicit Routine(Handle h) : _h(h) {}
    void Reset() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h;
};

}  // namespace Engine
