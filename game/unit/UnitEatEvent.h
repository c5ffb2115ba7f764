// UnitEatEvent: the hub the slime's eat volumes report to; the slime subscribes to it once.
#pragma once

#include "engine/core/Event.h"
#include "game/prey/PreyBase.h"
#include "game/unit/Unit.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame {

class UnitEatEvent : public Quillfern::Util::BehaviourBase {
public:
    // (body part that touched, prey it touched).
    Engine::Event<Unit::EBodyPartType, Prey::PreyBase&> CheckNpcEatenEvent;

    void OnCheckNpcEatenEvent(Unit::EBodyPartType part, Prey::PreyBase& prey);
};

}  // namespace Slime::Ingame
