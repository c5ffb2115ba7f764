// IPointerUpHandler: a component that hears PointerUp from the event system, on its object or bubbled up from below.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

}  // namespace Engine
