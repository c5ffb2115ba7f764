/*
 * Keeps a number within a range and ties it to the anchors of a fill and a handle. The value
 * setters, the range setters and the pointer all end in Set, which clamps, stores, moves the
 * visuals and then notifies. Pointer input goes through UpdateDrag, which turns a position into a
 * fraction of the track and hands it to SetNormalizedValue. Both the drawing and the pointer path
 * use axis() and reversed(), so they agree on the direction.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

void Slider::SetDirection(SliderDirection d) {
    _direction = d;
    UpdateVisuals();
}

int Slider::axis() const {
    return _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom ? 1 : 0;
}

bool Slider::reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void Slider::SetMinValue(float v) {
    _minValue = v;
    Set(_value, true);
}

void Slider::SetMaxValue(float v) {
    _maxValue = v;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

// The limits are sorted first because std::clamp needs the lower one first, and minValue may be
// above maxValue.
float Slider::ClampValue(float v) const {
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    v = std::clamp(v, lo, hi);
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    const bool changed = clamped != _value;
    _value = clamped;
    UpdateVisuals();
    // Listeners run last, so one that reads value() or the anchors sees the new state.
    if (changed && notify) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below, so it counts as the start.
    if (Mathf::Approximately(_minValue, _maxValue)) return 0;
    // This also holds for an inverted range: with minimum 10, maximum 0 and value 7.5 it gives
    // -2.5 / -10 = 0.25.
    return Mathf::Clamp01((_value - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(_minValue + (_maxValue - _minValue) * Mathf::Clamp01(n)); }

void Slider::SetFillRect(RectTransform* r) {
    _fillRect = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    _handleRect = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range and places the visuals without telling listeners.
    Set(_value, false);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int i = axis();
    // Anchors count from the left or bottom. At n = 0.25 in a reversed direction the handle sits
    // at 0.75 and the fill spans 0.75 to 1.
    const float at = reversed() ? 1 - n : n;
    if (RectTransform* fill = _fillRect.get()) {
        // The current anchors are read first so that those of the other axis stay as they are.
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        lo[i] = reversed() ? at : 0;
        hi[i] = reversed() ? 1 : at;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = _handleRect.get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        lo[i] = hi[i] = at;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { UpdateDrag(eventData); }

void Slider::UpdateDrag(const PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    const RectTransform* container = nullptr;
    // The handle's anchors are fractions of its parent's rectangle, so measuring there puts the
    // handle under the pointer.
    if (_handleRect) container = dynamic_cast<const RectTransform*>(_handleRect->parent());
    if (!container && _fillRect) container = dynamic_cast<const RectTransform*>(_fillRect->parent());
    if (!container) container = dynamic_cast<const RectTransform*>(&transform());
    if (!container) return;
    const Rect r = container->rect();
    const int i = axis();
    const float length = i == 0 ? r.width : r.height;
    if (length <= 0) return;
    const Vector2 point = eventData.position();
    const Vector3 local = container->InverseTransformPoint({point.x, point.y, container->position().z});
    // With local x 50, left edge -100 and width 200 this is 150 / 200 = 0.75, or 0.25 when
    // reversed. A pointer past either end is clamped in SetNormalizedValue.
    const float t = ((i == 0 ? local.x : local.y) - (i == 0 ? r.xMin() : r.yMin())) / length;
    SetNormalizedValue(reversed() ? 1 - t : t);
}

}  // namespace Engine
