// FastButton: a button that fires as the finger goes down instead of when it lifts, and at most
// once per half second of real time, so a nervous double tap counts once. The ordinary click (a
// release over the button) does nothing.
#pragma once

#include "engine/ui/Button.h"

namespace Quillfern::UI {

class FastButton : public Engine::Button {
public:
    static constexpr float FIRE_INTERVAL = 0.5f;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    template <class A>
    void Serialize(A& a) {
        Engine::Button::Serialize(a);
    }

private:
    // Real time of the last fire; the first press always fires.
    float sec = -FIRE_INTERVAL;
};

}  // namespace Quillfern::UI
