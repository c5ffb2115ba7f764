/*
 * Forwards each static query to the InputModule of the current Runtime. The module is looked up
 * again on every call, so the answers follow whichever runtime is current. Without a module, the
 * queries return neutral values such as false, zero or empty, apart from simulateMouseWithTouches.
 */
#include "engine/input/Input.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"

namespace Engine {

namespace {
// Null when the runtime has no such module, so each caller tests the pointer before using it.
InputModule* Module() { return Runtime::Current().FindModule<InputModule>(); }
}  // namespace

int Input::touchCount() {
    const InputModule* m = Module();
    return m ? static_cast<int>(m->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputModule* m = Module();
    const int count = m ? static_cast<int>(m->touches().size()) : 0;
    // With two touches, indices 0 and 1 pass and 2 is logged. Without a module the count is 0, so
    // every index is rejected.
    if (index < 0 || index >= count) {
        Debug::LogError("[Input] GetTouch(" + std::to_string(index) + ") is out of range: " + std::to_string(count) +
                        " touches this frame.");
        return {};
    }
    return m->touches()[static_cast<size_t>(index)];
}

std::span<const Touch> Input::touches() {
    const InputModule* m = Module();
    // A span does not own its elements; copy the touches to keep them longer.
    return m ? std::span<const Touch>(m->touches()) : std::span<const Touch>();
}

bool Input::touchSupported() {
    const InputModule* m = Module();
    return m && m->source().touchSupported();
}

bool Input::simulateMouseWithTouches() {
    const InputModule* m = Module();
    // Reports true without a module, matching the documented default.
    return !m || m->simulateMouseWithTouches();
}

void Input::SetSimulateMouseWithTouches(bool simulate) {
    // Without a module the request is dropped and not remembered for later.
    if (InputModule* m = Module()) m->SetSimulateMouseWithTouches(simulate);
}

bool Input::GetMouseButton(int button) {
    const InputModule* m = Module();
    return m && m->mouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    const InputModule* m = Module();
    return m && m->mouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputModule* m = Module();
    return m && m->mouseButtonUp(button);
}

Vector3 Input::mousePosition() {
    const InputModule* m = Module();
    const Vector2 p = m ? m->mousePosition() : Vector2::zero();
    // The z component is always 0, as a screen position has no depth.
    return {p.x, p.y, 0};
}

Vector2 Input::mouseScrollDelta() {
    const InputModule* m = Module();
    return m ? m->mouseScrollDelta() : Vector2::zero();
}

bool Input::mousePresent() {
    const InputModule* m = Module();
    return m && m->source().mousePresent();
}

bool Input::GetKey(KeyCode key) {
    const InputModule* m = Module();
    return m && m->key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputModule* m = Module();
    return m && m->keyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputModule* m = Module();
    return m && m->keyUp(key);
}

bool Input::anyKey() {
    const InputModule* m = Module();
    return m && m->anyKey();
}

bool Input::anyKeyDown() {
    const InputModule* m = Module();
    return m && m->anyKeyDown();
}

std::string Input::inputString() {
    const InputModule* m = Module();
    // Returned by value, so the caller's string does not depend on the module.
    return m ? m->inputString() : std::string();
}

}  // namespace Engine
