// IPointerDownHandler: a component that hears PointerDown from the event system, on its object or bubbled up from below.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

}  // namespace Engine
