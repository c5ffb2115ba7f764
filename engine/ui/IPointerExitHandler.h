// IPointerExitHandler: a component that hears PointerExit from the event system, on its object or bubbled up from below.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;

protected:
    ~IPointerExitHandler() = default;
};

}  // namespace Engine
