// SdlInputSource: the desktop window's input. Each Poll drains SDL's event queue, translates
// mouse, touch, key and text events as InputEvent describes, and hands every other event (window
// and quit events) to the window through the shared `windowEvents` queue.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/input/InputSource.h"

namespace Engine {

class SdlInputSource : public InputSource {
public:
    SdlInputSource(SDL_Window* window, std::shared_ptr<std::vector<SDL_Event>> windowEvents);

    void Poll(std::vector<InputEvent>& out) override;
    bool touchSupported() const override { return SDL_GetNumTouchDevices() > 0; }
    bool mousePresent() const override { return true; }

    // An event the filter returns true for is kept from the game (the developer overlay's
    // mouse and keys); every event is offered to it first.
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { _filter = std::move(filter); }
    // Translates one SDL event; false when it is not an input event.
    bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    static KeyCode ToKeyCode(SDL_Keycode key);

private:
    Vector2 ToScreen(int x, int y) const;
    int FingerIndex(SDL_FingerID finger, bool release);

    SDL_Window* _window;
    std::shared_ptr<std::vector<SDL_Event>> _windowEvents;
    std::vector<SDL_FingerID> _fingers;  // index = the engine's finger id; 0 marks a free slot
    std::vector<bool> _fingerUsed;
    std::function<bool(const SDL_Event&)> _filter;
};

}  // namespace Engine
