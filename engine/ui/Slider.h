// Slider: a value between minValue and maxValue chosen by pressing or dragging along the slider,
// in its direction (the minimum at the start edge). Along that axis the fill rect's anchors span
// from the start edge to the normalised value and the handle's anchors sit at it; the pointer is
// measured against the handle's parent rectangle (or the fill's, or the slider's own).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderDirection.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    SliderDirection direction() const { return _direction; }
    void SetDirection(SliderDirection d);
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
        a.Field("direction", _direction);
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

    int axis() const;
    bool reversed() const;

    SliderDirection _direction = SliderDirection::LeftToRight;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace Engine
