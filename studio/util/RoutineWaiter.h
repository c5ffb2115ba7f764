// RoutineWaiter: a one-slot gate between routines. A fresh waiter lets the first Wait through
// and arms itself; every later Wait holds until Signal is called.
//
//   co_await _loaded.Wait();      // in the consumer
//   _loaded.Signal();             // in the producer
//
// The routine Wait returns refers to the waiter, which must outlive it (keep it in a field of the
// component that runs the routine).
#pragma once

#include "engine/routine/Routine.h"

namespace Quillfern::Util {

class RoutineWaiter {
public:
    bool isWait() const { return _isWait; }

    Engine::Routine Wait();
    void Signal() { _isWait = false; }

private:
    bool _isWait = false;
};

}  // namespace Quillfern::Util
