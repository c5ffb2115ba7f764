// Toggle: a selectable that flips isOn when clicked; its graphic (the check mark) shows while on.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return _graphic.get(); }
    void SetGraphic(Graphic* g);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& eventData) override;

    template <class A>
    void Serialize(A& a) {
        Selectable::Serialize(a);
        a.Field("isOn", _isOn);
        a.Field("graphic", _graphic);
    }

private:
    void ShowGraphic();

    bool _isOn = true;
    Ref<Graphic> _graphic;
};

}  // namespace Engine
