// IHaptics: the device's haptics service: one vibration pulse per call. The instance lives in the
// engine instance's services; until a real service is installed it is the desktop stand-in.
//
//   Platform::IHaptics::Instance().Haptic(Platform::HapticType::LightImpact);
#pragma once

#include <memory>

#include "platform/haptics/HapticType.h"

namespace Platform {

class IHaptics {
public:
    virtual ~IHaptics() = default;

    // Fires one pulse of the given kind; None fires nothing.
    virtual void Haptic(HapticType type) = 0;

    // The service of the current engine instance (the desktop stand-in unless one was installed).
    static IHaptics& Instance();
    // Replaces the service of the current engine instance.
    static void Install(std::unique_ptr<IHaptics> haptics);
};

}  // namespace Platform
