/*
 * Turns the physics trigger callbacks into reports to the hub, both passing through the same
 * filter in Report.
 */
#include "game/unit/UnitEatCollider.h"

#include "engine/core/GameObject.h"
#include "game/prey/PreyBase.h"

namespace Slime::Ingame {

UnitEatEvent* UnitEatCollider::UnitEatEvent() const { return _unitEatEvent.get(); }

void UnitEatCollider::OnTriggerEnter(Engine::Collider& other) { Report(other); }

void UnitEatCollider::OnTriggerStay(Engine::Collider& other) {
    if (_bodyPartType == Unit::EBodyPartType::Mouth) Report(other);
}

void UnitEatCollider::Report(Engine::Collider& other) {
    Prey::PreyBase* prey = Prey::PreyBase::Identify(other);
    // The collider must belong to a prey and also lie on a layer of the mask.
    if (!prey || !_npcLayerMask.Contains(other.gameObject().layer())) return;
    if (_unitEatEvent) _unitEatEvent->OnCheckNpcEatenEvent(_bodyPartType, *prey);
}

}  // namespace Slime::Ingame
