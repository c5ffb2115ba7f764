/*
 * Turns queued input events into one frame's state of held keys, Down and Up edges, mouse
 * position, scroll, text and touches. PollInput clears the previous frame's edges, puts the events
 * held back last time ahead of the new ones from the source, and sends each either to Apply or
 * back to the waiting list. MustWait makes that choice from the edges and touch phases already set
 * this frame, so events have to be judged and applied one by one, in order. Touch handling feeds
 * the same key bitsets as the mouse when a finger acts as button 0.
 */
#include "engine/input/InputModule.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"

namespace Engine {

namespace {

using Type = InputEvent::Type;

// What an event belongs to, for keeping the order of the events that wait for the next frame.
uint64_t TargetOf(const InputEvent& e) {
    // The high half names the kind and the low half the finger or key, so finger 1 and key 1 never
    // share a target. All mouse buttons and moves share one target, so a move cannot overtake a
    // click that is waiting.
    switch (e.type) {
        case Type::MouseDown:
        case Type::MouseUp:
        case Type::MouseMove: return uint64_t{1} << 32;
        case Type::TouchDown:
        case Type::TouchMove:
        case Type::TouchUp:
        case Type::TouchCancel: return (uint64_t{2} << 32) | static_cast<uint32_t>(e.fingerId);
        case Type::KeyDown:
        case Type::KeyUp: return (uint64_t{3} << 32) | static_cast<uint32_t>(e.key);
        case Type::Scroll:
        // Zero means no target: scroll and text are applied on the frame they arrive.
        case Type::Text: return 0;
    }
    return 0;
}

bool Finished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

InputModule::InputModule() : _source(std::make_unique<ScriptedInput>()) {}

InputModule::~InputModule() = default;

void InputModule::SetSource(std::unique_ptr<InputSource> source) {
    // A null source is replaced by an empty scripted one, so _source can be used without a null
    // check.
    _source = source ? std::move(source) : std::make_unique<ScriptedInput>();
}

ScriptedInput& InputModule::Scripted() {
    if (auto* scripted = dynamic_cast<ScriptedInput*>(_source.get())) return *scripted;
    auto scripted = std::make_unique<ScriptedInput>();
    ScriptedInput& ref = *scripted;
    // Destroys the previous source, so references obtained from source() end here. Events already
    // in _waiting are kept.
    _source = std::move(scripted);
    return ref;
}

void InputModule::PollInput() {
    // Has to run before any event is applied, because MustWait reads the edges and phases that
    // this resets.
    BeginFrame();
    _events.clear();
    // Held-back events come first and Poll appends behind them, which keeps the overall order. The
    // swap also leaves _waiting empty for this frame.
    _events.swap(_waiting);
    _waitingTargets.clear();
    _source->Poll(_events);

    const double now = Runtime::Current().Clocks().unscaledTime;
    for (const InputEvent& e : _events) {
        const uint64_t target = TargetOf(e);
        // Once one event of a target waits, the later ones wait too. With down, up, down on one
        // key in a single poll, frame 1 applies the down, frame 2 the up and frame 3 the second
        // down.
        bool wait = target != 0 && std::find(_waitingTargets.begin(), _waitingTargets.end(), target) != _waitingTargets.end();
        if (!wait && MustWait(e)) {
            wait = true;
            _waitingTargets.push_back(target);
        }
        if (wait)
            _waiting.push_back(e);
        else
            Apply(e, now);
    }

    // Computed after all events, so several moves add up: a touch that starts the frame at x 10
    // and moves to 15 and then 22 reports 12.
    for (size_t i = 0; i < _touches.size(); ++i)
        _touches[i].deltaPosition =
            _touches[i].phase == TouchPhase::Began ? Vector2::zero() : _touches[i].position - _touchFrameStart[i];
}

void InputModule::BeginFrame() {
    // Only the edges are cleared; _held carries over until a release arrives.
    _down.reset();
    _up.reset();
    _scroll = Vector2::zero();
    _text.clear();
    // Finished touches were visible for their last frame and go now. Walking backwards keeps the
    // remaining indices valid while erasing, and the three parallel vectors must lose the same
    // index.
    for (size_t i = _touches.size(); i-- > 0;) {
        if (!Finished(_touches[i].phase)) continue;
        _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(i));
        _touchFrameStart.erase(_touchFrameStart.begin() + static_cast<std::ptrdiff_t>(i));
        _touchChangedAt.erase(_touchChangedAt.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = 0; i < _touches.size(); ++i) {
        _touches[i].phase = TouchPhase::Stationary;
        _touches[i].deltaPosition = Vector2::zero();
        _touchFrameStart[i] = _touches[i].position;
    }
}

// True when applying the event now would undo an edge this frame already has.
bool InputModule::MustWait(const InputEvent& e) const {
    switch (e.type) {
        case Type::MouseDown:
        case Type::MouseUp: return ValidButton(e.button) && Edged(MouseKey(e.button));
        case Type::KeyDown:
        case Type::KeyUp: return ValidKey(e.key) && Edged(Index(e.key));
        case Type::TouchDown: {
            const Touch* t = FindTouch(e.fingerId);
            // A finger id reused in the frame its old touch finished waits until BeginFrame has
            // removed that touch. If the touch is still active, the event passes and TouchDown
            // ignores it.
            if (t) return Finished(t->phase);
            // This finger would press mouse button 0, which must not already have an edge this
            // frame, for example from another finger that has just lifted.
            return _simulateMouse && _primaryFinger < 0 && Edged(MouseKey(0));
        }
        case Type::TouchUp:
        case Type::TouchCancel: {
            const Touch* t = FindTouch(e.fingerId);
            // Keeps Began visible for a whole frame. On the next one BeginFrame makes the touch
            // Stationary and the end can be applied.
            return t && t->phase == TouchPhase::Began;
        }
        default: return false;
    }
}

void InputModule::Apply(const InputEvent& e, double now) {
    switch (e.type) {
        case Type::MouseDown:
            if (!ValidButton(e.button)) return;
            _mousePosition = e.position;
            Press(MouseKey(e.button));
            return;
        case Type::MouseUp:
            if (!ValidButton(e.button)) return;
            _mousePosition = e.position;
            Release(MouseKey(e.button));
            return;
        case Type::MouseMove: _mousePosition = e.position; return;
        case Type::Scroll: _scroll += e.delta; return;
        case Type::Text: _text += e.text; return;
        case Type::KeyDown:
            if (ValidKey(e.key)) Press(Index(e.key));
            return;
        case Type::KeyUp:
            if (ValidKey(e.key)) Release(Index(e.key));
            return;
        case Type::TouchDown: TouchDown(e, now); return;
        case Type::TouchMove: TouchMove(e, now); return;
        case Type::TouchUp: TouchEnd(e, TouchPhase::Ended, now); return;
        case Type::TouchCancel: TouchEnd(e, TouchPhase::Canceled, now); return;
    }
}

void InputModule::Press(size_t key) {
    if (_held[key]) return;  // a repeat
    _held[key] = true;
    _down[key] = true;
}

void InputModule::Release(size_t key) {
    // A release without a matching press leaves no Up edge.
    if (!_held[key]) return;
    _held[key] = false;
    _up[key] = true;
}

void InputModule::TouchDown(const InputEvent& e, double now) {
    if (FindTouch(e.fingerId)) return;
    Touch touch;
    touch.fingerId = e.fingerId;
    touch.position = e.position;
    touch.phase = TouchPhase::Began;
    // With a tap that ended at 5.0 s with count 1, a finger down at 5.2 s and 25 pixels away gets
    // count 2; at 5.4 s it starts again at 1.
    const bool again = _lastTap.count > 0 && now - _lastTap.endedAt <= kMultiTapSeconds &&
                       Vector2::Distance(e.position, _lastTap.position) <= kMultiTapPixels;
    touch.tapCount = again ? _lastTap.count + 1 : 1;
    _touches.push_back(touch);
    _touchFrameStart.push_back(e.position);
    _touchChangedAt.push_back(now);
    // Only the first finger takes the mouse. Later ones stay plain touches, even after the first
    // lifts.
    if (_simulateMouse && _primaryFinger < 0) {
        _primaryFinger = e.fingerId;
        _mousePosition = e.position;
        Press(MouseKey(0));
    }
}

void InputModule::TouchMove(const InputEvent& e, double now) {
    Touch* t = FindTouch(e.fingerId);
    if (!t || Finished(t->phase) || t->position == e.position) return;
    // The position in _touches is also the index into the parallel vectors.
    const size_t i = static_cast<size_t>(t - _touches.data());
    t->position = e.position;
    // A touch that moves in the frame it began stays Began, so its start is not hidden by Moved.
    if (t->phase != TouchPhase::Began) {
        t->phase = TouchPhase::Moved;
        t->deltaTime = static_cast<float>(now - _touchChangedAt[i]);
    }
    _touchChangedAt[i] = now;
    if (e.fingerId == _primaryFinger) _mousePosition = e.position;
}

void InputModule::TouchEnd(const InputEvent& e, TouchPhase phase, double now) {
    Touch* t = FindTouch(e.fingerId);
    if (!t || Finished(t->phase)) return;
    // A cancel keeps the last known position, since its event need not carry a real one;
    // ScriptedInput sends zero.
    if (phase == TouchPhase::Ended) t->position = e.position;
    t->phase = phase;
    if (phase == TouchPhase::Ended)
        _lastTap = {t->position, now, t->tapCount};
    else
        _lastTap.count = 0;
    if (e.fingerId == _primaryFinger) {
        _primaryFinger = -1;
        _mousePosition = t->position;
        Release(MouseKey(0));
    }
}

Touch* InputModule::FindTouch(int fingerId) {
    for (Touch& t : _touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* InputModule::FindTouch(int fingerId) const {
    for (const Touch& t : _touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace Engine
