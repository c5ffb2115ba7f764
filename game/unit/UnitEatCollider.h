// UnitEatCollider: one eat volume of the slime, labelled with the body part it is. It reports the
// prey that touch it to its hub: on entry, and for the mouth also on every physics step while the
// prey stays, so that a prey the slime has grown into is eaten without leaving and re-entering.
#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/unit/Unit.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame {

class UnitEatEvent;

class UnitEatCollider : public Quillfern::Util::BehaviourBase {
public:
    Unit::EBodyPartType BodyPartType() const { return _bodyPartType; }
    Ingame::UnitEatEvent* UnitEatEvent() const;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_bodyPartType", _bodyPartType);
        a.Field("_unitEatEvent", _unitEatEvent);
        a.Field("_npcLayerMask", _npcLayerMask);
    }

private:
    void Report(Engine::Collider& other);

    Unit::EBodyPartType _bodyPartType = Unit::EBodyPartType::Unknown;
    Engine::Ref<Ingame::UnitEatEvent> _unitEatEvent;
    Engine::LayerMask _npcLayerMask = -1;
};

}  // namespace Slime::Ingame

// The hub's header names this one's part type through Unit; included last for the fields above.
#include "game/unit/UnitEatEvent.h"
