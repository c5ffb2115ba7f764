// SimpleState<T>: one state of a SimpleStateMachine<T>, registered under StateKey().
//
// A game state overrides the hooks it needs. The machine binds every state in Init: it hands the
// state the component its routines run on and a callback through which the state asks for
// transitions. Release unbinds it; from then on ChangeState does nothing and the routine calls
// log that there is no owner, so a released state cannot keep the game running behind the
// machine's back.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Quillfern::Util::SimpleFSM {

template <class T>
class SimpleState {
public:
    using ChangeStateCallback = std::function<void(T key, std::any param)>;

    SimpleState() = default;
    virtual ~SimpleState() = default;
    SimpleState(const SimpleState&) = delete;
    SimpleState& operator=(const SimpleState&) = delete;

    virtual T StateKey() const = 0;

    // Releases first, so binding a state twice leaves no trace of the first binding.
    void Init(Engine::Ref<Engine::Component> routineOwner, ChangeStateCallback onChangeState, std::any initParam) {
        Release();
        _routineOwner = routineOwner;
        _onChangeState = std::move(onChangeState);
        Init_(std::move(initParam));
    }

    // The hook runs while the owner is still known, so it can stop the state's routines.
    void Release() {
        Release_();
        _routineOwner.Reset();
        _onChangeState = nullptr;
    }

    void Start(T preStateKey, std::any startParam) { Start_(preStateKey, std::move(startParam)); }
    void Finish(T nextStateKey) { Finish_(nextStateKey); }
    void Update() { Update_(); }

    // An empty handle when the state is not bound to an owner.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine) {
        if (!_routineOwner) {
            LogNoOwner("StartRoutine");
            return {};
        }
        return _routineOwner->StartRoutine(std::move(routine));
    }

    // Replaces the routine held in `handle`; an empty routine just stops the old one.
    void SwapRoutine(Engine::RoutineHandle& handle, Engine::Routine routine) {
        if (!_routineOwner) {
            LogNoOwner("SwapRoutine");
            return;
        }
        if (handle) _routineOwner->StopRoutine(handle);
        handle = routine.Valid() ? _routineOwner->StartRoutine(std::move(routine)) : Engine::RoutineHandle{};
    }

    void StopRoutine(Engine::RoutineHandle handle) {
        if (handle && _routineOwner) _routineOwner->StopRoutine(handle);
    }

    // Clears the handle even without an owner: the routine it named is gone with the owner.
    void ReleaseRoutine(Engine::RoutineHandle& handle) {
        if (handle && _routineOwner) _routineOwner->StopRoutine(handle);
        handle = {};
    }

    void ChangeState(T key, std::any param) {
        if (_onChangeState) _onChangeState(key, std::move(param));
    }

protected:
    virtual void Init_(std::any /*initParam*/) {}
    virtual void Release_() {}
    virtual void Start_(T /*preStateKey*/, std::any /*startParam*/) {}
    virtual void Finish_(T /*nextStateKey*/) {}
    virtual void Update_() {}

private:
    static void LogNoOwner(std::string_view operation) {
        Engine::Debug::LogError("[SimpleFSM.SimpleState." + std::string(operation) +
                                "] 루틴 소유자가 없어 지금은 루틴을 사용할 수 없습니다.");
    }

    Engine::Ref<Engine::Component> _routineOwner;
    ChangeStateCallback _onChangeState;
};

}  // namespace Quillfern::Util::SimpleFSM
