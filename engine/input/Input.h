// Input: the engine's input queries for the current frame, read from the engine instance's
// InputModule.
//
//   if (Input::GetMouseButtonDown(0)) StartDrag(Input::mousePosition());
//   for (int i = 0; i < Input::touchCount(); ++i) { Touch t = Input::GetTouch(i); ... }
//   if (Input::GetKeyDown(KeyCode::Escape)) OpenMenu();
//
// Positions are screen pixels with the origin at the bottom-left corner. Down and Up are true for
// exactly one frame. With simulateMouseWithTouches (the default) the first finger on the screen
// also drives mouse button 0 and mousePosition, so pointer code serves mouse and touch alike.
#pragma once

#include <span>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Input {
public:
    // ---- Touches -----------------------------------------------------------------------------------
    static int touchCount();
    // The touch at `index` (0 .. touchCount()-1); a default touch (logged) outside that range.
    static Touch GetTouch(int index);
    static std::span<const Touch> touches();
    static bool touchSupported();
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // ---- Mouse -------------------------------------------------------------------------------------
    // Buttons: 0 left (or the first finger), 1 right, 2 middle, 3..6 extra.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    // ---- Keyboard ----------------------------------------------------------------------------------
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held / gone down this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // The text typed this frame (UTF-8).
    static std::string inputString();
};

}  // namespace Engine
