// Slider: a value between minValue and maxValue chosen by pressing or dragging along the slider
// (left to right). The fill rect's right anchor and the handle's horizontal anchors follow the
// normalised value; the pointer is measured against the handle's parent rectangle (or the fill's,
// or the slider's own).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    float minValue() const { return _minValue; }
    void SetMinValue(float v);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    float value() const { return _value; }
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    RectTransform* fillRect() const { return _fillRect.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return _handleRect.get(); }
    void SetHandleRect(RectTransform* r);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    template <class A>
    void Serialize(A& a) {
        Selectable::Serialize(a);
        a.Field("minValue", _minValue);
        a.Field("maxValue", _maxValue);
        a.Field("wholeNumbers", _wholeNumbers);
        a.Field("value", _value);
        a.Field("fillRect", _fillRect);
        a.Field("handleRect", _handleRect);
    }

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace Engine
