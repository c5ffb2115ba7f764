// InputEvent: one raw event of an input source, as InputModule consumes it at the start of a
// frame. The kinds follow what a window system reports, so a source is a thin translation:
//   SDL_MOUSEBUTTONDOWN/UP   -> MouseDown/MouseUp   (SDL buttons 1 left, 2 middle, 3 right -> 0, 2, 1)
//   SDL_MOUSEMOTION          -> MouseMove           (y flipped: window height - y)
//   SDL_MOUSEWHEEL           -> Scroll
//   SDL_FINGERDOWN/MOTION/UP -> TouchDown/TouchMove/TouchUp (normalised coordinates times the
//                               window size, y flipped; the finger id mapped to a small int)
//   SDL_KEYDOWN/UP           -> KeyDown/KeyUp       (repeats dropped; SDL keycode -> KeyCode, which
//                               shares SDL's values for the printable ASCII keys)
//   SDL_TEXTINPUT            -> Text
// Mouse events that the window system synthesises from touches are dropped by the source:
// InputModule makes its own from the touches when simulateMouseWithTouches is on.
// Positions are screen pixels with the origin at the bottom-left corner.
#pragma once

#include <string>
#include <utility>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct InputEvent {
    enum class Type { MouseDown, MouseUp, MouseMove, Scroll, TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Text };

    Type type = Type::MouseMove;
    Vector2 position;          // mouse and touch events
    Vector2 delta;             // Scroll
    int button = 0;            // mouse: 0 left, 1 right, 2 middle, 3..6 extra buttons
    int fingerId = 0;          // touch events
    KeyCode key = KeyCode::None;
    std::string text;          // Text: UTF-8

    static InputEvent Mouse(Type type, Vector2 position, int button = 0) {
        InputEvent e;
        e.type = type;
        e.position = position;
        e.button = button;
        return e;
    }
    static InputEvent Finger(Type type, int fingerId, Vector2 position) {
        InputEvent e;
        e.type = type;
        e.fingerId = fingerId;
        e.position = position;
        return e;
    }
    static InputEvent Key(Type type, KeyCode key) {
        InputEvent e;
        e.type = type;
        e.key = key;
        return e;
    }
    static InputEvent Wheel(Vector2 delta) {
        InputEvent e;
        e.type = Type::Scroll;
        e.delta = delta;
        return e;
    }
    static InputEvent Typed(std::string text) {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(text);
        return e;
    }
};

}  // namespace Engine
