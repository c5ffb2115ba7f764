// IBeginDragHandler: a component that hears BeginDrag from the event system, on its object or bubbled up from below.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

}  // namespace Engine
