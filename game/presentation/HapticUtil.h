// HapticUtil: rate-limited vibration pulses. A request less than 0.01 s of game time after the
// last accepted one is dropped, so a burst of eats in one frame vibrates once.
//
//   Slime::HapticUtil::Haptic(Platform::HapticType::LightImpact);
#pragma once

#include <optional>

#include "platform/haptics/HapticType.h"

namespace Slime {

class HapticUtil {
public:
    static constexpr float _interval = 0.01f;

    static void Haptic(Platform::HapticType kind);

private:
    // _lastHapticAt, kept in the engine instance's services; empty until the first pulse, so a
    // pulse at the very start of a run is not taken for a repeat.
    struct State {
        std::optional<float> _lastHapticAt;
    };
};

}  // namespace Slime
