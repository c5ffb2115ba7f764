/*
 * Passes a haptic request on unless the last one went out less than _interval ago; a dropped
 * request does not restart the wait.
 */
#include "game/presentation/HapticUtil.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "platform/haptics/IHaptics.h"

namespace Slime {

void HapticUtil::Haptic(Platform::HapticType kind) {
    State& state = Engine::Runtime::Current().Services().Get<State>();
    const float now = Engine::Time::time();
    if (state._lastHapticAt && now - *state._lastHapticAt < _interval) return;
    state._lastHapticAt = now;
    Platform::IHaptics::Instance().Haptic(kind);
}

}  // namespace Slime
