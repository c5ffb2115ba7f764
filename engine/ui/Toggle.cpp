/*
 * Keeps the graphic's alpha in step with the on state: setting the state, replacing the graphic
 * and enabling all end in ShowGraphic, which writes alpha 1 or 0.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    SetIsOnWithoutNotify(on);
    // State and graphic are already updated here, so handlers see the new value.
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = Ref<Graphic>(g);
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = _graphic.get()) {
        Color tint = g->tintColor();
        tint.a = _isOn ? 1.0f : 0.0f;
        g->SetTintColor(tint);
    }
}

}  // namespace Engine
