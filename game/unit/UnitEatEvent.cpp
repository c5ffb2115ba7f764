/*
 * Passes each report on unchanged to the subscribers of CheckNpcEatenEvent.
 */
#include "game/unit/UnitEatEvent.h"

namespace Slime::Ingame {

void UnitEatEvent::OnCheckNpcEatenEvent(Unit::EBodyPartType part, Prey::PreyBase& prey) {
    CheckNpcEatenEvent.Invoke(part, prey);
}

}  // namespace Slime::Ingame
