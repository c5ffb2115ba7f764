// Selectable: the base of controls: interactable (also off when a canvas group above says so),
// and a colour-tint transition on its target graphic for the normal, highlighted, pressed and
// disabled states. A change of state fades the tint from where it is to the new state's colour
// over fadeDuration seconds of unscaled time (at once when 0, and on enable).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    // Its own flag and every canvas group above.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void SetTargetGraphic(Graphic* g);
    Color normalColor() const { return _normalColor; }
    void SetNormalColor(Color c) { _normalColor = c; }
    Color highlightedColor() const { return _highlightedColor; }
    void SetHighlightedColor(Color c) { _highlightedColor = c; }
    Color pressedColor() const { return _pressedColor; }
    void SetPressedColor(Color c) { _pressedColor = c; }
    Color disabledColor() const { return _disabledColor; }
    void SetDisabledColor(Color c) { _disabledColor = c; }
    float fadeDuration() const { return _fadeDuration; }
    void SetFadeDuration(float seconds) { _fadeDuration = seconds > 0 ? seconds : 0; }
    bool isPressed() const { return _pressed && IsInteractable(); }
    bool isHighlighted() const { return _hovered && IsInteractable(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    template <class A>
    void Serialize(A& a) {
        a.Field("interactable", _interactable);
        a.Field("targetGraphic", _targetGraphic);
        a.Field("normalColor", _normalColor);
        a.Field("highlightedColor", _highlightedColor);
        a.Field("pressedColor", _pressedColor);
        a.Field("disabledColor", _disabledColor);
        a.Field("fadeDuration", _fadeDuration);
    }

protected:
    // Fades (or, `instant`, sets) the target graphic's tint towards the current state's colour.
    void ApplyTransition(bool instant = false);

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Color _normalColor = Color::white();
    Color _highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float _fadeDuration = 0.1f;
    bool _pressed = false;
    bool _hovered = false;
    Color _fadeFrom = Color::white();
    Color _fadeTo = Color::white();
    float _fadeElapsed = 0;
};

}  // namespace Engine
