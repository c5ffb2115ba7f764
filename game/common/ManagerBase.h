// ManagerBase: the life cycle of the managers that live as long as the engine instance (save
// data, definitions, facades, the UI manager, ...).
//
// ManagerBase<> is the plain base: Init runs OnInit until it has succeeded once, Release runs
// OnRelease and lets the next Init run OnInit again. ManagerBase<T> adds the singleton; its
// instance lives in the engine instance's service registry, so a fresh engine starts without
// managers, and TryRelease keeps it, so a later TryInit initialises the same object again.
//
//   class StaticsStage : public ManagerBase<StaticsStage> {
//   protected:
//       bool OnInit() override;   // false: not ready yet, the next TryInit tries again
//       void OnRelease() override;
//   };
//   StaticsStage& stages = StaticsStage::Instance_();
#pragma once

#include "engine/core/Runtime.h"

namespace Slime::Common {

template <class T = void>
class ManagerBase;

template <>
class ManagerBase<void> {
public:
    ManagerBase(const ManagerBase&) = delete;
    ManagerBase& operator=(const ManagerBase&) = delete;
    virtual ~ManagerBase();

    virtual void Init();
    virtual void Release();

    bool IsInited() const { return _isInited; }

protected:
    ManagerBase() = default;

    virtual bool OnInit() = 0;
    virtual void OnRelease() = 0;

private:
    bool _isInited = false;
    // An OnInit that reaches its own manager's Instance_ gets the instance, not a second OnInit.
    bool _isIniting = false;
};

// T is the concrete manager, default-constructible by the service registry.
template <class T>
class ManagerBase : public ManagerBase<void> {
public:
    static T& Instance_() {
        TryInit();
        return *Engine::Runtime::Current().Services().Find<T>();
    }

    static void TryInit() { Engine::Runtime::Current().Services().Get<T>().Init(); }

    static void TryRelease() {
        if (T* instance = Engine::Runtime::Current().Services().Find<T>()) instance->Release();
    }

protected:
    ManagerBase() = default;
};

}  // namespace Slime::Common
