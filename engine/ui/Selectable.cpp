#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    ApplyTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::EffectiveInteractable(transform()); }

void Selectable::SetTargetGraphic(Graphic* g) {
    if (Graphic* old = _targetGraphic.get(); old && old != g) old->SetTintColor(Color::white());
    _targetGraphic = Ref<Graphic>(g);
    ApplyTransition();
}

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    if (Graphic* g = _targetGraphic.get()) g->SetTintColor(Color::white());
}

void Selectable::Update() { ApplyTransition(); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    _pressed = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    _pressed = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    Graphic* g = _targetGraphic.get();
    if (!g) return;
    if (!IsInteractable()) g->SetTintColor(_disabledColor);
    else if (_pressed) g->SetTintColor(_pressedColor);
    else if (_hovered) g->SetTintColor(_highlightedColor);
    else g->SetTintColor(_normalColor);
}

}  // namespace Engine
