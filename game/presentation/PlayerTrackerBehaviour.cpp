/*
 * Passes the engine's two frame ticks to the attached manager, and drops them while none is
 * attached.
 */
#include "game/presentation/PlayerTrackerBehaviour.h"

#include "game/presentation/PlayerTracker.h"

namespace Slime::Ingame {

void PlayerTrackerBehaviour::Update() {
    if (_manager) _manager->OnUpdate();
}

void PlayerTrackerBehaviour::LateUpdate() {
    if (_manager) _manager->OnLateUpdate();
}

}  // namespace Slime::Ingame
