/*
 * Keeps the haptics service in the current runtime's registry and creates the desktop one on first
 * use if none is found.
 */
#include "platform/haptics/IHaptics.h"

#include "engine/core/Runtime.h"
#include "platform/haptics/DesktopHaptics.h"

namespace Platform {

IHaptics& IHaptics::Instance() {
    Engine::ServiceRegistry& services = Engine::Runtime::Current().Services();
    if (IHaptics* haptics = services.Find<IHaptics>()) return *haptics;
    return services.Set<IHaptics>(std::make_unique<DesktopHaptics>());
}

void IHaptics::Install(std::unique_ptr<IHaptics> haptics) {
    // A null argument leaves the registry as it was.
    if (haptics) Engine::Runtime::Current().Services().Set<IHaptics>(std::move(haptics));
}

}  // namespace Platform
