/*
 * Turns SDL events into the engine's input events, with positions in drawable pixels counted from
 * the bottom left. Poll empties SDL's queue: an event goes past the filter first, then to
 * Translate, and what Translate does not recognise lands in the queue shared with the window.
 * Finger slots persist between polls, so a touch keeps one small index from its press to its
 * release.
 */
#include "engine/render/SdlInputSource.h"

#include <utility>

namespace Engine {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Keys whose SDL codes lie outside the ASCII range. A key missing here becomes KeyCode::None,
// which Translate swallows without an event.
constexpr KeyPair kSpecialKeys[] = {
    {SDLK_KP_0, KeyCode::Keypad0},         {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},         {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},         {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},         {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},         {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod}, {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply}, {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},   {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals}, {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},       {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},       {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},            {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},        {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},                {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},                {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},                {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},                {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},                {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},              {SDLK_F12, KeyCode::F12},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock}, {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock}, {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},     {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},         {SDLK_RGUI, KeyCode::RightCommand},
    {SDLK_LGUI, KeyCode::LeftCommand},     {SDLK_MENU, KeyCode::Menu},
    {SDLK_PAUSE, KeyCode::Pause},          {SDLK_CLEAR, KeyCode::Clear}};

// SDL counts left, middle and right as 1, 2 and 3, while the engine wants 0, 2 and 1. Further
// buttons just move down by one, so SDL's button 4 becomes 3.
int ToButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return sdlButton - 1;
    }
}

}  // namespace

// windowEvents must not be null, as Poll writes to it unchecked; the window pointer is borrowed
// and must outlive the use of this source.
SdlInputSource::SdlInputSource(SDL_Window* window, std::shared_ptr<std::vector<SDL_Event>> windowEvents)
    : _window(window), _windowEvents(std::move(windowEvents)) {}

KeyCode SdlInputSource::ToKeyCode(SDL_Keycode key) {
    // The printable ASCII keys and the few control keys below 128 share SDL's values.
    if (key > 0 && key < 128) return static_cast<KeyCode>(key);
    for (const KeyPair& pair : kSpecialKeys)
        if (pair.sdl == key) return pair.key;
    return KeyCode::None;
}

// Window coordinates run from the top and may be coarser than pixels on high density displays, so
// they are scaled and y is flipped. In an 800 by 600 window with a 1600 by 1200 drawable, (100,
// 50) becomes (200, 1100).
Vector2 SdlInputSource::ToScreen(int x, int y) const {
    int windowW = 1, windowH = 1, drawableW = 1, drawableH = 1;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    SDL_GL_GetDrawableSize(_window, &drawableW, &drawableH);
    const float sx = windowW > 0 ? static_cast<float>(drawableW) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(drawableH) / static_cast<float>(windowH) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(drawableH) - static_cast<float>(y) * sy};
}

// Gives a new finger the lowest free index and keeps it until release. With fingers A and B on 0
// and 1, lifting A frees 0, and the next finger C takes it while B stays on 1.
int SdlInputSource::FingerIndex(SDL_FingerID finger, bool release) {
    for (size_t i = 0; i < _fingers.size(); ++i)
        if (_fingerUsed[i] && _fingers[i] == finger) {
            // The slot is freed but its index is still returned, so the release carries the same
            // index as the press.
            if (release) _fingerUsed[i] = false;
            return static_cast<int>(i);
        }
    for (size_t i = 0; i < _fingers.size(); ++i)
        if (!_fingerUsed[i]) {
            _fingers[i] = finger;
            _fingerUsed[i] = !release;
            return static_cast<int>(i);
        }
    _fingers.push_back(finger);
    _fingerUsed.push_back(!release);
    return static_cast<int>(_fingers.size() - 1);
}

// True means the event was dealt with, even when nothing was added to out; only false makes Poll
// pass it on to the window.
bool SdlInputSource::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of touches; these are dropped because the finger
            // events already report them.
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            out.push_back(InputEvent::Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp,
                                            ToScreen(event.button.x, event.button.y), ToButton(event.button.button)));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            out.push_back(InputEvent::Mouse(Type::MouseMove, ToScreen(event.motion.x, event.motion.y)));
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            out.push_back(InputEvent::Wheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)}));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int drawableW = 1, drawableH = 1;
            SDL_GL_GetDrawableSize(_window, &drawableW, &drawableH);
            // SDL gives finger positions as fractions from the top left: y 0.25 on a 1200 pixel
            // high drawable becomes 900.
            const Vector2 position(event.tfinger.x * static_cast<float>(drawableW),
                                   (1.0f - event.tfinger.y) * static_cast<float>(drawableH));
            const Type type = event.type == SDL_FINGERDOWN ? Type::TouchDown
                              : event.type == SDL_FINGERUP ? Type::TouchUp
                                                           : Type::TouchMove;
            out.push_back(InputEvent::Finger(type, FingerIndex(event.tfinger.fingerId, type == Type::TouchUp), position));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one KeyDown.
            if (event.key.repeat) return true;
            const KeyCode key = ToKeyCode(event.key.keysym.sym);
            if (key != KeyCode::None) out.push_back(InputEvent::Key(event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, key));
            return true;
        }
        case SDL_TEXTINPUT:
            out.push_back(InputEvent::Typed(event.text.text));
            return true;
        default:
            return false;
    }
}

void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Window and quit events reach the window even when the filter claims them, so an overlay
        // cannot block resizing or closing.
        if (_filter && _filter(event) && event.type != SDL_WINDOWEVENT && event.type != SDL_QUIT) continue;
        if (!Translate(event, out)) _windowEvents->push_back(event);
    }
}

}  // namespace Engine
