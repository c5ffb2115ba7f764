// InputModule: the input state of one engine instance. At the start of every frame it takes the
// events its source queued since the previous frame and turns them into this frame's state:
// held buttons and keys, their Down and Up edges, the mouse position and the touches. Input (the
// static facade) reads it.
//
// Edges last exactly one frame. A press and its release that arrive within the same frame are
// split: the press is seen on this frame and the release on the next, so a short click is still
// seen as Down (with the button held) and then Up. Later events of the same button, finger or
// key wait with it, keeping their order.
//
// With simulateMouseWithTouches (on by default) the first finger down also acts as mouse button
// 0 and moves the mouse position until it lifts; code written against the mouse then works on a
// touch screen, and code that reads touches sees them as well.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

class ScriptedInput;

class InputModule : public EngineModule {
public:
    static constexpr int kMouseButtons = 7;
    // A finger that goes down this soon and this close to where the previous tap ended continues
    // its tap count.
    static constexpr double kMultiTapSeconds = 0.3;
    static constexpr float kMultiTapPixels = 40;

    InputModule();
    ~InputModule() override;

    // ---- Source ----------------------------------------------------------------------------------
    // Starts with a ScriptedInput; the desktop window installs its own source.
    void SetSource(std::unique_ptr<InputSource> source);
    InputSource& source() const { return *_source; }
    // The scripted source, installed in place of the current one when that is not scripted.
    ScriptedInput& Scripted();

    void PollInput() override;

    // ---- This frame's state ----------------------------------------------------------------------
    bool mouseButton(int button) const { return ValidButton(button) && _held[MouseKey(button)]; }
    bool mouseButtonDown(int button) const { return ValidButton(button) && _down[MouseKey(button)]; }
    bool mouseButtonUp(int button) const { return ValidButton(button) && _up[MouseKey(button)]; }
    Vector2 mousePosition() const { return _mousePosition; }
    Vector2 mouseScrollDelta() const { return _scroll; }
    bool key(KeyCode key) const { return ValidKey(key) && _held[Index(key)]; }
    bool keyDown(KeyCode key) const { return ValidKey(key) && _down[Index(key)]; }
    bool keyUp(KeyCode key) const { return ValidKey(key) && _up[Index(key)]; }
    // Keys and mouse buttons alike, as the engine counts them.
    bool anyKey() const { return _held.any(); }
    bool anyKeyDown() const { return _down.any(); }
    const std::vector<Touch>& touches() const { return _touches; }
    const std::string& inputString() const { return _text; }

    bool simulateMouseWithTouches() const { return _simulateMouse; }
    void SetSimulateMouseWithTouches(bool simulate) { _simulateMouse = simulate; }

private:
    static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
    static bool ValidKey(KeyCode key) { return Index(key) > 0 && Index(key) < kKeyCodeCount; }
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static size_t MouseKey(int button) { return Index(KeyCode::Mouse0) + static_cast<size_t>(button); }

    void BeginFrame();
    bool MustWait(const InputEvent& e) const;
    void Apply(const InputEvent& e, double now);
    void Press(size_t key);
    void Release(size_t key);
    void TouchDown(const InputEvent& e, double now);
    void TouchMove(const InputEvent& e, double now);
    void TouchEnd(const InputEvent& e, TouchPhase phase, double now);
    Touch* FindTouch(int fingerId);
    const Touch* FindTouch(int fingerId) const;
    bool Edged(size_t key) const { return _down[key] || _up[key]; }

    std::unique_ptr<InputSource> _source;
    std::vector<InputEvent> _events;   // this frame's, reused
    std::vector<InputEvent> _waiting;  // split off to the next frame
    std::vector<uint64_t> _waitingTargets;

    std::bitset<kKeyCodeCount> _held, _down, _up;  // keys, with the mouse buttons at Mouse0..Mouse6
    Vector2 _mousePosition;
    Vector2 _scroll;
    std::string _text;

    std::vector<Touch> _touches;
    std::vector<Vector2> _touchFrameStart;  // parallel to _touches
    std::vector<double> _touchChangedAt;    // parallel to _touches
    int _primaryFinger = -1;                // the finger acting as mouse button 0
    bool _simulateMouse = true;
    struct Tap {
        Vector2 position;
        double endedAt = 0;
        int count = 0;
    } _lastTap;
};

}  // namespace Engine
