// PointerEventData: one pointer (the mouse, or a finger) as the event system tracks it, handed to
// every pointer handler: where it is and was pressed, what it pressed and drags.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {

class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    // -1 for the mouse, the finger id for a touch.
    int pointerId() const { return _pointerId; }
    Vector2 position() const { return _position; }
    // Movement since the previous frame.
    Vector2 delta() const { return _delta; }
    Vector2 pressPosition() const { return _pressPosition; }
    InputButton button() const { return _button; }
    // The object that took the press (a press or click handler), none once a drag took over.
    GameObject* pointerPress() const { return _pointerPress.get(); }
    // The graphic's object under the pointer when it went down, whatever handles it.
    GameObject* rawPointerPress() const { return _rawPointerPress.get(); }
    GameObject* pointerDrag() const { return _pointerDrag.get(); }
    GameObject* pointerEnter() const { return _pointerEnter.get(); }
    // The topmost raycast target under the pointer this frame.
    GameObject* pointerCurrentRaycast() const { return _current.get(); }
    bool dragging() const { return _dragging; }
    bool eligibleForClick() const { return _eligibleForClick; }
    int clickCount() const { return _clickCount; }
    // Unscaled time of the last click.
    float clickTime() const { return _clickTime; }
    bool IsPointerMoving() const { return _delta.x != 0 || _delta.y != 0; }

private:
    friend class EventSystem;

    int _pointerId = -1;
    Vector2 _position;
    Vector2 _delta;
    Vector2 _pressPosition;
    InputButton _button = InputButton::Left;
    Ref<GameObject> _pointerPress;
    Ref<GameObject> _rawPointerPress;
    Ref<GameObject> _pointerDrag;
    Ref<GameObject> _pointerEnter;
    Ref<GameObject> _current;
    bool _pressed = false;
    bool _dragging = false;
    bool _eligibleForClick = false;
    int _clickCount = 0;
    float _clickTime = -1;
};

}  // namespace Engine
