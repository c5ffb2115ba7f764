// DesktopHaptics: the desktop stand-in of the haptics service. A desktop cannot vibrate, so each
// call is recorded instead (a None pulse too), as {"call": "Haptic", "type": "<kind>"} in
// services/haptics.jsonl.
#pragma once

#include "platform/haptics/IHaptics.h"

namespace Platform {

class DesktopHaptics : public IHaptics {
public:
    void Haptic(HapticType type) override;
};

}  // namespace Platform
