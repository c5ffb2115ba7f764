// SimpleStateMachine<T>: a finite-state machine over states keyed by T (usually an enumeration).
//
//   auto states = std::make_shared<SimpleStateMachine<EState>::StateSet>();
//   (*states)[EState::Ready] = std::make_shared<State_Ready>();
//   machine.Init(states, owner, {});
//   machine.ChangeState(EState::Ready, {});
//
// The machine keeps the caller's state set (shared, never copied) and empties it on Release, so
// whoever built the set sees it emptied too; re-initialising therefore needs a set built anew.
// The set is ordered by key, which is the order states are bound and released in (for an
// enumeration, its declaration order).
//
// Transitions are synchronous: a state asking for one from inside a hook gets it before the
// hook returns. Changing to the current key finishes and restarts that state.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "studio/util/SimpleState.h"

namespace Quillfern::Util::SimpleFSM {

template <class T>
class SimpleStateMachine {
public:
    using State = SimpleState<T>;
    using StateSet = std::map<T, std::shared_ptr<State>>;

    SimpleStateMachine() = default;
    virtual ~SimpleStateMachine() = default;
    // The states' callbacks name this machine.
    SimpleStateMachine(const SimpleStateMachine&) = delete;
    SimpleStateMachine& operator=(const SimpleStateMachine&) = delete;

    bool IsInited() const { return _isInited; }

    virtual std::shared_ptr<State> CurrentState() const { return _currentState; }
    // T{} before the first transition.
    virtual T CurrentStateKey() const { return _currentState ? _currentState->StateKey() : T{}; }

    // Binds every state of the set; none is started until the first ChangeState.
    virtual void Init(std::shared_ptr<StateSet> stateSet, Engine::Ref<Engine::Component> routineOwner,
                      std::any initParam) {
        Release();
        if (!stateSet) {
            Engine::Debug::LogError("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (!routineOwner) {
            Engine::Debug::LogError(
                "[SimpleFSM.SimpleStateMachine.Init] 루틴 소유자가 없습니다. 상태들이 루틴을 실행하지 못할 수 "
                "있습니다.");
            return;
        }
        _stateSet = std::move(stateSet);
        _routineOwner = routineOwner;
        _isInited = true;
        for (const auto& [key, state] : *_stateSet) {
            if (!state) continue;
            // A state may outlive the machine; its requests then go nowhere.
            std::weak_ptr<SimpleStateMachine*> self = _self;
            state->Init(
                routineOwner,
                [self](T next, std::any param) {
                    if (auto machine = self.lock()) (*machine)->ChangeState(next, std::move(param));
                },
                initParam);
        }
    }

    virtual void Update() {
        // The state may release the machine from inside its update.
        if (auto current = _currentState) current->Update();
    }

    // The running state is dropped without Finish: releasing is not a transition.
    virtual void Release() {
        _isInited = false;
        _currentState.reset();
        _routineOwner.Reset();
        if (!_stateSet) return;
        for (const auto& [key, state] : *_stateSet)
            if (state) state->Release();
        _stateSet->clear();
        _stateSet.reset();
    }

    virtual void ChangeState(T key, std::any param) {
        if (!_stateSet) {
            Engine::Debug::LogError("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
            return;
        }
        auto found = _stateSet->find(key);
        if (found == _stateSet->end()) {
            Engine::Debug::LogError(
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: " +
                KeyName(key));
            return;
        }
        std::shared_ptr<State> next = found->second;
        if (!next) {
            Engine::Debug::LogError(
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: " +
                KeyName(key));
            return;
        }
        const T previousKey = _currentState ? _currentState->StateKey() : T{};
        if (auto current = _currentState) current->Finish(next->StateKey());
        _currentState = next;
        next->Start(previousKey, std::move(param));
    }

private:
    // The key as the log shows it: the ToString found next to T, else its number.
    static std::string KeyName(const T& key) {
        if constexpr (requires { ToString(key); }) {
            return std::string(ToString(key));
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(key));
        } else {
            std::ostringstream text;
            text << key;
            return text.str();
        }
    }

    bool _isInited = false;
    Engine::Ref<Engine::Component> _routineOwner;
    std::shared_ptr<StateSet> _stateSet;
    std::shared_ptr<State> _currentState;
    std::shared_ptr<SimpleStateMachine*> _self = std::make_shared<SimpleStateMachine*>(this);
};

}  // namespace Quillfern::Util::SimpleFSM
