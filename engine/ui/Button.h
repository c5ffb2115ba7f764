// Button: a selectable that raises onClick when a press is released over it while interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    template <class A>
    void Serialize(A& a) {
        Selectable::Serialize(a);
    }
};

}  // namespace Engine
