/*
 * Keeps the stage reporter in the engine's service registry, where Install swaps it and Current
 * looks it up.
 */
#include "game/data/IStageAnalytics.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Slime::Common::Facade {

IStageAnalytics::~IStageAnalytics() = default;

IStageAnalytics& IStageAnalytics::Current() { return Engine::Runtime::Current().Services().Get<IStageAnalytics>(); }

void IStageAnalytics::Install(std::unique_ptr<IStageAnalytics> analytics) {
    Engine::ServiceRegistry& services = Engine::Runtime::Current().Services();
    // The registry takes over ownership, so a reference from Current must not be kept across an
    // Install.
    if (analytics)
        services.Set<IStageAnalytics>(std::move(analytics));
    else
        services.Remove<IStageAnalytics>();
}

}  // namespace Slime::Common::Facade
