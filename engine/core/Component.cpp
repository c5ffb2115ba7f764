/*
 * Connects a component to its game object, whose name and transform it shares, and to the Runtime,
 * which runs its coroutines and is told when it is enabled or disabled. Coroutines are registered
 * with the component as owner, so they can be stopped together and do not outlive it.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

Component::Component() = default;

Component::~Component() {
    // Components that never started a routine skip the lookup. TryCurrent allows for destruction
    // when no Runtime is current.
    if (!_startedRoutines) return;
    if (Runtime* r = Runtime::TryCurrent()) r->Routines().StopAll(this);
}

Transform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetName(std::string name) { _gameObject->SetName(std::move(name)); }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The new value is already stored, so isActiveAndEnabled answers with it during the callback.
    if (_gameObject) Runtime::Current().Loop().OnEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's active state counts, so a disabled component on an active object can still
    // start routines.
    if (!_gameObject || !_gameObject->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + _gameObject->name() +
                        "' is inactive!");
        return {};
    }
    _startedRoutines = true;
    return Runtime::Current().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) Runtime::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (_startedRoutines) Runtime::Current().Routines().StopAll(this);
}

}  // namespace Engine
