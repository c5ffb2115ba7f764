#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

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
    if (changed && notify) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(_minValue, _maxValue)) return 0;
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
    Set(_value, false);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = _fillRect.get()) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({n, fill->anchorMax().y});
    }
    if (RectTransform* handle = _handleRect.get()) {
        handle->SetAnchorMin({n, handle->anchorMin().y});
        handle->SetAnchorMax({n, handle->anchorMax().y});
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
    if (_handleRect) container = dynamic_cast<const RectTransform*>(_handleRect->parent());
    if (!container && _fillRect) container = dynamic_cast<const RectTransform*>(_fillRect->parent());
    if (!container) container = dynamic_cast<const RectTransform*>(&transform());
    if (!container) return;
    const Rect r = container->rect();
    if (r.width <= 0) return;
    const Vector2 point = eventData.position();
    const Vector3 local = container->InverseTransformPoint({point.x, point.y, container->position().z});
    SetNormalizedValue((local.x - r.xMin()) / r.width);
}

}  // namespace Engine
