/*
 * Turns the interactable, pressed and hovered flags into one tint on the target graphic. Pointer
 * handlers and setters change a flag and call ApplyTransition, which picks the colour and either
 * sets it at once or records a fade. Update then carries that fade forward, and first picks the
 * colour again, so a change in a canvas group above or in one of the colours shows without a
 * further call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    ApplyTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::EffectiveInteractable(transform()); }

// The graphic being let go is set back to white, or it would keep the tint of a control that no
// longer drives it.
void Selectable::SetTargetGraphic(Graphic* g) {
    if (Graphic* old = _targetGraphic.get(); old && old != g) old->SetTintColor(Color::white());
    _targetGraphic = Ref<Graphic>(g);
    ApplyTransition(true);
}

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyTransition(true); }

// Both flags are cleared because OnEnable picks its colour from them; a control disabled while
// held would otherwise come back looking pressed.
void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    if (Graphic* g = _targetGraphic.get()) g->SetTintColor(Color::white());
}

void Selectable::Update() {
    ApplyTransition();
    Graphic* g = _targetGraphic.get();
    if (!g || _fadeElapsed >= _fadeDuration) return;
    _fadeElapsed += Time::unscaledDeltaTime();
    g->SetTintColor(Color::Lerp(_fadeFrom, _fadeTo, _fadeElapsed / _fadeDuration));
}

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

void Selectable::ApplyTransition(bool instant) {
    Graphic* g = _targetGraphic.get();
    if (!g) return;
    // The order is the priority: disabled beats pressed, and pressed beats highlighted.
    const Color target = !IsInteractable() ? _disabledColor
                         : _pressed        ? _pressedColor
                         : _hovered        ? _highlightedColor
                                           : _normalColor;
    if (instant || _fadeDuration <= 0) {
        g->SetTintColor(target);
        // Equal ends and a full clock mark the fade as finished, so Update leaves the tint alone.
        _fadeFrom = _fadeTo = target;
        _fadeElapsed = _fadeDuration;
        return;
    }
    // Update asks for the same colour again while a fade runs; restarting here would reset the
    // clock and the fade would not finish.
    if (target == _fadeTo) return;
    // Starting from the tint now shown keeps an interrupted fade from jumping.
    _fadeFrom = g->tintColor();
    _fadeTo = target;
    _fadeElapsed = 0;
}

}  // namespace Engine
