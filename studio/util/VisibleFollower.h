// VisibleFollower: shows other objects while this component is enabled and hides them while it is
// not. Showing waits one frame, so the owner's own first frame settles before its followers
// appear; hiding is immediate and cancels a show still pending.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::Util {

class VisibleFollower : public BehaviourBase {
public:
    template <class A>
    void Serialize(A& a) {
        a.Field("_followers", _followers);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Co_ShowFollowers();
    void SetFollowersActive(bool active);

    std::vector<Engine::Ref<Engine::GameObject>> _followers;
};

}  // namespace Quillfern::Util
