/*
 * Logs the pulse by name, so the record does not depend on enum numbers.
 */
#include "platform/haptics/DesktopHaptics.h"

#include <string>

#include "platform/core/ServiceLog.h"

namespace Platform {

void DesktopHaptics::Haptic(HapticType type) {
    ServiceLog::Record("haptics", "Haptic", {{"type", std::string(ToString(type))}});
}

}  // namespace Platform
