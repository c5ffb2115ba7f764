/*
 * Moves the fire from release to press: a left press that passes the checks invokes onClick, and
 * the empty click handler keeps the release from invoking it again.
 */
#include "studio/ui/FastButton.h"

#include "engine/core/Time.h"

namespace Quillfern::UI {

void FastButton::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerDown(eventData);
    if (eventData.button() != Engine::PointerEventData::InputButton::Left || !IsInteractable() || !isActiveAndEnabled())
        return;
    const float now = Engine::Time::realtimeSinceStartup();
    // A rejected press leaves sec alone, so presses at 0, 0.3 and 0.5 s fire at 0 and 0.5.
    if (now - sec < FIRE_INTERVAL) return;
    sec = now;
    onClick.Invoke();
}

void FastButton::OnPointerClick(Engine::PointerEventData&) {}

}  // namespace Quillfern::UI
