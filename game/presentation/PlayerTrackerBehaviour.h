// PlayerTrackerBehaviour: the hidden component that lends the camera manager (a plain object) its
// frame ticks and a host for its routines. The manager creates it on a hidden object that
// survives scene loads and detaches it on release.
#pragma once

#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame {

class PlayerTracker;

class PlayerTrackerBehaviour : public Quillfern::Util::BehaviourBase {
public:
    // The manager outlives the component or detaches it first (nullptr).
    void SetManager(PlayerTracker* manager) { _manager = manager; }

    void Update() override;
    void LateUpdate() override;

    template <class A>
    void Serialize(A&) {}

private:
    PlayerTracker* _manager = nullptr;
};

}  // namespace Slime::Ingame
