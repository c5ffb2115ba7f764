// EventSystem: turns the mouse and touches into pointer events for the UI. Each frame, right after
// input is polled, every pointer is raycast against the canvases; enter/exit go to the objects it
// moves onto and off, down/up/click to the first object at or above the topmost graphic under it
// that handles them, and a press that moves past pixelDragThreshold becomes a drag
// (begin-drag/drag/end-drag), which takes the press away from a different press handler.
//
// At most one event system is current (the first enabled); disabling it stops all UI input.
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class GameObject;

class EventSystem : public Component {
public:
    static EventSystem* current();

    int pixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }
    // Whether the pointer (-1: the mouse, else a finger id) is over a UI raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Delivers this frame's pointer events; the UI module calls it.
    void Process();

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("pixelDragThreshold", _pixelDragThreshold);
    }

private:
    void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void MoveDrag(PointerEventData& data);
    void UpdateHover(PointerEventData& data, GameObject* target);
    void Cancel(PointerEventData& data);

    int _pixelDragThreshold = 10;
    std::map<int, PointerEventData> _pointers;
};

}  // namespace Engine
