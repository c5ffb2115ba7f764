/*
 * Plays back input scheduled from code, one frame's batch for each Poll. The single-event methods
 * and gestures build InputEvents and pass them to Queue, which files them in _frames by their
 * distance from the next frame. Poll hands over the front batch and removes it, so everything
 * behind it moves one frame closer.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace Engine {

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    if (_frames.empty()) return;
    for (InputEvent& e : _frames.front()) out.push_back(std::move(e));
    // An empty batch is a gap between scheduled events and still uses up one Poll, which keeps the
    // later ones on time.
    _frames.pop_front();
}

void ScriptedInput::Queue(InputEvent event, int framesFromNow) {
    // Negative delays count as the next frame.
    const size_t frame = static_cast<size_t>(std::max(framesFromNow, 0));
    // Grows the queue with empty batches: with one frame pending, a delay of 3 extends it to four.
    // Existing batches stay, so new events join the end of theirs.
    if (_frames.size() <= frame) _frames.resize(frame + 1);
    _frames[frame].push_back(std::move(event));
}

void ScriptedInput::PointerDown(Vector2 position, int button) {
    Queue(InputEvent::Mouse(InputEvent::Type::MouseDown, position, button));
}
void ScriptedInput::PointerMove(Vector2 position) { Queue(InputEvent::Mouse(InputEvent::Type::MouseMove, position)); }
void ScriptedInput::PointerUp(Vector2 position, int button) {
    Queue(InputEvent::Mouse(InputEvent::Type::MouseUp, position, button));
}
void ScriptedInput::TouchDown(int fingerId, Vector2 position) {
    Queue(InputEvent::Finger(InputEvent::Type::TouchDown, fingerId, position));
}
void ScriptedInput::TouchMove(int fingerId, Vector2 position) {
    Queue(InputEvent::Finger(InputEvent::Type::TouchMove, fingerId, position));
}
void ScriptedInput::TouchUp(int fingerId, Vector2 position) {
    Queue(InputEvent::Finger(InputEvent::Type::TouchUp, fingerId, position));
}
void ScriptedInput::TouchCancel(int fingerId) {
    // The position is only a filler; InputModule does not read it for a cancel.
    Queue(InputEvent::Finger(InputEvent::Type::TouchCancel, fingerId, Vector2::zero()));
}
void ScriptedInput::KeyDown(KeyCode key) { Queue(InputEvent::Key(InputEvent::Type::KeyDown, key)); }
void ScriptedInput::KeyUp(KeyCode key) { Queue(InputEvent::Key(InputEvent::Type::KeyUp, key)); }
void ScriptedInput::Scroll(Vector2 delta) { Queue(InputEvent::Wheel(delta)); }
void ScriptedInput::TypeText(std::string text) { Queue(InputEvent::Typed(std::move(text))); }

// Takes frames + 2 polls in all. With frames 3 and x going from 0 to 30, the down comes at 0 on
// frame 0, moves at 10, 20 and 30 on frames 1 to 3, and the up at 30 on frame 4.
void ScriptedInput::Gesture(InputEvent::Type down, InputEvent::Type move, InputEvent::Type up, int button,
                            int fingerId, Vector2 from, Vector2 to, int frames) {
    // Serves both mouse and touch gestures by filling in the button and the finger id; InputModule
    // reads the one that fits the event type.
    auto make = [&](InputEvent::Type type, Vector2 p) {
        InputEvent e = InputEvent::Mouse(type, p, button);
        e.fingerId = fingerId;
        return e;
    };
    Queue(make(down, from), 0);
    // With frames 0 the loop is skipped, so there is no division by zero and the up follows on
    // frame 1.
    for (int k = 1; k <= frames; ++k)
        Queue(make(move, Vector2::Lerp(from, to, static_cast<float>(k) / static_cast<float>(frames))), k);
    Queue(make(up, to), frames + 1);
}

void ScriptedInput::Tap(Vector2 position, int button) {
    Gesture(InputEvent::Type::MouseDown, InputEvent::Type::MouseMove, InputEvent::Type::MouseUp, button, 0, position,
            position, 0);
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames, int button) {
    Gesture(InputEvent::Type::MouseDown, InputEvent::Type::MouseMove, InputEvent::Type::MouseUp, button, 0, from, to,
            std::max(frames, 1));
}

void ScriptedInput::TouchTap(int fingerId, Vector2 position) {
    Gesture(InputEvent::Type::TouchDown, InputEvent::Type::TouchMove, InputEvent::Type::TouchUp, 0, fingerId,
            position, position, 0);
}

void ScriptedInput::TouchDrag(int fingerId, Vector2 from, Vector2 to, int frames) {
    Gesture(InputEvent::Type::TouchDown, InputEvent::Type::TouchMove, InputEvent::Type::TouchUp, 0, fingerId, from,
            to, std::max(frames, 1));
}

void ScriptedInput::PressKey(KeyCode key) {
    Queue(InputEvent::Key(InputEvent::Type::KeyDown, key), 0);
    // One frame later, so the key is held for a full frame.
    Queue(InputEvent::Key(InputEvent::Type::KeyUp, key), 1);
}

}  // namespace Engine
