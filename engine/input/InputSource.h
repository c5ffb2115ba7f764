// InputSource: where InputModule gets its raw events: the window (SDL) on the desktop, a
// ScriptedInput in headless runs, tests and the bot. The module owns one source at a time and
// calls Poll once at the start of every frame.
#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that arrived since the previous call, oldest first.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    virtual bool touchSupported() const { return false; }
    virtual bool mousePresent() const { return true; }
};

}  // namespace Engine
