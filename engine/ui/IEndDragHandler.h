// IEndDragHandler: a component that hears EndDrag from the event system, on its object or bubbled up from below.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace Engine
