// BillboardBehavior: the scene-side half of the billboard manager. The manager is a plain object,
// so this hidden component lends it the late frame tick in which the billboards are turned.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Slime::Ingame {

class BillboardBehavior : public Engine::Component {
public:
    // Raised on every late frame tick.
    Engine::Event<> OnLateTick;

    void Init() {}
    void Release() { OnLateTick.Clear(); }

    void LateUpdate() override { OnLateTick.Invoke(); }

    template <class A>
    void Serialize(A&) {}
};

}  // namespace Slime::Ingame
