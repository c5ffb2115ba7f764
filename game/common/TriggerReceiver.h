// TriggerReceiver: a relay on a trigger volume. It passes on the colliders that enter, stay in and
// leave the volume, filtered by layer, and counts the accepted ones inside, so that the logic
// classes never take raw physics callbacks themselves.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Common {

class TriggerReceiver : public Quillfern::Util::BehaviourBase {
public:
    // Accepted enters minus accepted exits since the last Release, never below 0.
    int InCount() const { return _inCount; }

    // Count 0 and every handler removed.
    void Release();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Event<Engine::Collider&> OnReceiveTriggerEnter;
    Engine::Event<Engine::Collider&> OnReceiveTriggerStay;
    Engine::Event<Engine::Collider&> OnReceiveTriggerExit;

    template <class A>
    void Serialize(A& a) {
        a.Field("_layerMask", _layerMask);
    }

private:
    bool Accepts(const Engine::Collider& other) const;

    Engine::LayerMask _layerMask;
    int _inCount = 0;
};

}  // namespace Slime::Common
