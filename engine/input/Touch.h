// Touch: one finger on the screen as Input reports it for the current frame.
//
// A touch is listed from the frame its finger goes down (Began) up to and including the frame it
// lifts (Ended) or is taken away by the system (Canceled); in between it is Moved on frames where
// its position changed and Stationary otherwise. Positions are screen pixels, origin bottom-left.
#pragma once

#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // change of position since the previous frame; zero on Began
    float deltaTime = 0;    // unscaled seconds since the previous change of position
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 0;       // 2 for the second quick tap at the same place, and so on
};

}  // namespace Engine
