/*
 * Subscribes to its receivers at Start and, on the first entry, frees the target prey and switches
 * the triggers off.
 */
#include "game/prey/ControlKinematicArea.h"

#include "engine/core/GameObject.h"

namespace Slime::Ingame::Prey {

void ControlKinematicArea::Start() {
    for (const auto& receiver : _receiverList)
        if (receiver) receiver->OnReceiveTriggerEnter.Add([this](Engine::Collider& other) { OnReceiveEnter(other); });
}

void ControlKinematicArea::OnDestroy() {
    for (const auto& receiver : _receiverList)
        if (receiver) receiver->Release();
}

void ControlKinematicArea::OnReceiveEnter(Engine::Collider& /*other*/) {
    if (_fired) return;
    // Set before anything else, so an entry from a second receiver finds the work already taken.
    _fired = true;
    if (_col) _col->SetEnabled(false);
    for (const auto& target : _targets)
        if (target) target->DeactiveKinematic();
    for (const auto& receiver : _receiverList)
        if (receiver) receiver->gameObject().SetActive(false);
}

}  // namespace Slime::Ingame::Prey
