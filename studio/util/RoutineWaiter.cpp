/*
 * Polls a flag every frame; whoever passes closes it again behind them.
 */
#include "studio/util/RoutineWaiter.h"

#include "engine/routine/RoutineWait.h"

namespace Quillfern::Util {

Engine::Routine RoutineWaiter::Wait() {
    while (_isWait) co_await Engine::RoutineWait::NextFrame();
    _isWait = true;
}

}  // namespace Quillfern::Util
