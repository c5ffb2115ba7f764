// ControlKinematicArea: a scene trigger that frees its frozen prey when the slime arrives. It fires
// once: the first accepted entry switches the area and its receivers off.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/common/TriggerReceiver.h"
#include "game/prey/PreyBase.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame::Prey {

class ControlKinematicArea : public Quillfern::Util::BehaviourBase {
public:
    void Start() override;
    void OnDestroy() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_col", _col);
        a.Field("_receiverList", _receiverList);
        a.Field("_targets", _targets);
    }

private:
    void OnReceiveEnter(Engine::Collider& other);

    Engine::Ref<Engine::Collider> _col;
    std::vector<Engine::Ref<Common::TriggerReceiver>> _receiverList;
    std::vector<Engine::Ref<PreyBase>> _targets;
    bool _fired = false;
};

}  // namespace Slime::Ingame::Prey
