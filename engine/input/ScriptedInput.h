// ScriptedInput: an input source driven by code: tests and the bot press, drag and type through
// it and the game sees the same events a window would deliver.
//
//   ScriptedInput& input = runtime.FindModule<InputModule>()->Scripted();
//   input.Tap({200, 300});                    // down on the next frame, up on the frame after
//   input.Drag({100, 100}, {400, 100}, 30);   // a 30-frame drag with mouse button 0
//   input.TouchDown(1, {50, 60});             // finger 1 goes down on the next frame
//
// Every call schedules relative to the next frame: a single event is delivered at the start of
// the next frame, a gesture begins then and spreads over the frames after it. Gestures scheduled
// while another is still pending mix with it; wait for idle() between gestures that must not.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"

namespace Engine {

class ScriptedInput : public InputSource {
public:
    void Poll(std::vector<InputEvent>& out) override;
    bool touchSupported() const override { return _touchSupported; }
    void SetTouchSupported(bool supported) { _touchSupported = supported; }

    // ---- Single events -------------------------------------------------------------------------
    // Delivers `event` at the start of the frame `framesFromNow` frames after the next one.
    void Queue(InputEvent event, int framesFromNow = 0);
    void PointerDown(Vector2 position, int button = 0);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position, int button = 0);
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    void TouchCancel(int fingerId);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Scroll(Vector2 delta);
    void TypeText(std::string text);

    // ---- Gestures --------------------------------------------------------------------------------
    // Button down at `position` on the next frame, up on the frame after.
    void Tap(Vector2 position, int button = 0);
    // Down at `from` on the next frame, then `frames` frames of even steps ending at `to`, and up
    // at `to` on the frame after the last step.
    void Drag(Vector2 from, Vector2 to, int frames, int button = 0);
    void TouchTap(int fingerId, Vector2 position);
    void TouchDrag(int fingerId, Vector2 from, Vector2 to, int frames);
    // Key down on the next frame, up on the frame after.
    void PressKey(KeyCode key);

    // ---- Queue -------------------------------------------------------------------------------------
    bool idle() const { return _frames.empty(); }
    // How many more frames have events scheduled.
    int pendingFrames() const { return static_cast<int>(_frames.size()); }
    void Clear() { _frames.clear(); }

private:
    void Gesture(InputEvent::Type down, InputEvent::Type move, InputEvent::Type up, int button, int fingerId,
                 Vector2 from, Vector2 to, int frames);

    std::deque<std::vector<InputEvent>> _frames;  // front: the next frame
    bool _touchSupported = false;
};

}  // namespace Engine
