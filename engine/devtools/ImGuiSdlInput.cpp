/*
 * Translates SDL events into the state ImGui reads at the start of a frame. Feed runs for each
 * event and writes positions, keys and text straight into ImGuiIO, but keeps mouse buttons in its
 * own arrays. NewFrame then combines those arrays into MouseDown and sets the sizes and time step,
 * so it belongs after the frame's events and before ImGui::NewFrame. Both work on whichever ImGui
 * context is current.
 */
#include "engine/devtools/ImGuiSdlInput.h"

#include <imgui.h>

#include <cfloat>

namespace Engine {

ImGuiSdlInput::ImGuiSdlInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendPlatformName = "slime-sdl";
    // KeyMap holds indices into KeysDown, which Feed fills by scancode, so these entries must be
    // scancodes and not keycodes.
    io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
    io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
    io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
    io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
    io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
    io.KeyMap[ImGuiKey_PageUp] = SDL_SCANCODE_PAGEUP;
    io.KeyMap[ImGuiKey_PageDown] = SDL_SCANCODE_PAGEDOWN;
    io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
    io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
    io.KeyMap[ImGuiKey_Insert] = SDL_SCANCODE_INSERT;
    io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
    io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
    io.KeyMap[ImGuiKey_Space] = SDL_SCANCODE_SPACE;
    io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
    io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
    io.KeyMap[ImGuiKey_KeyPadEnter] = SDL_SCANCODE_KP_ENTER;
    io.KeyMap[ImGuiKey_A] = SDL_SCANCODE_A;
    io.KeyMap[ImGuiKey_C] = SDL_SCANCODE_C;
    io.KeyMap[ImGuiKey_V] = SDL_SCANCODE_V;
    io.KeyMap[ImGuiKey_X] = SDL_SCANCODE_X;
    io.KeyMap[ImGuiKey_Y] = SDL_SCANCODE_Y;
    io.KeyMap[ImGuiKey_Z] = SDL_SCANCODE_Z;
}

bool ImGuiSdlInput::Feed(const SDL_Event& event) {
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            io.MousePos = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            // ImGui works out its capture flags when a frame starts, so this answer reflects the
            // last frame, not the position just written.
            return io.WantCaptureMouse;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            io.MousePos = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // SDL numbers middle 2 and right 3, whereas ImGui has right 1 and middle 2. Other
            // buttons stay at -1 and are not recorded, yet still follow the capture flag.
            int index = -1;
            if (event.button.button == SDL_BUTTON_LEFT) index = 0;
            if (event.button.button == SDL_BUTTON_RIGHT) index = 1;
            if (event.button.button == SDL_BUTTON_MIDDLE) index = 2;
            if (index >= 0) {
                _held[index] = down;
                // Remembered apart from _held, which a release in the same batch of events would
                // already have cleared.
                if (down) _pressed[index] = true;
            }
            return io.WantCaptureMouse;
        }
        case SDL_MOUSEWHEEL:
            // Added up because several wheel events can arrive in one frame; ImGui clears the
            // totals when the frame ends.
            io.MouseWheel += static_cast<float>(event.wheel.y);
            io.MouseWheelH += static_cast<float>(event.wheel.x);
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int key = event.key.keysym.scancode;
            if (key >= 0 && key < IM_ARRAYSIZE(io.KeysDown)) io.KeysDown[key] = event.type == SDL_KEYDOWN;
            const SDL_Keymod mod = SDL_GetModState();
            io.KeyShift = (mod & KMOD_SHIFT) != 0;
            io.KeyCtrl = (mod & KMOD_CTRL) != 0;
            io.KeyAlt = (mod & KMOD_ALT) != 0;
            io.KeySuper = (mod & KMOD_GUI) != 0;
            return io.WantCaptureKeyboard;
        }
        case SDL_TEXTINPUT:
            io.AddInputCharactersUTF8(event.text.text);
            return io.WantCaptureKeyboard;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) io.AddFocusEvent(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) io.AddFocusEvent(true);
            // ImGui reads -FLT_MAX as no mouse, so nothing stays hovered after the pointer leaves.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
            return false;
        default: return false;
    }
}

void ImGuiSdlInput::NewFrame(int width, int height, int drawableWidth, int drawableHeight, float deltaTime) {
    ImGuiIO& io = ImGui::GetIO();
    const float w = static_cast<float>(width > 0 ? width : 0), h = static_cast<float>(height > 0 ? height : 0);
    io.DisplaySize = ImVec2(w, h);
    // A window of 800 x 600 with a 1600 x 1200 drawable gives scale 2. A zero-sized window falls
    // back to 1, avoiding a division by zero.
    io.DisplayFramebufferScale =
        w > 0 && h > 0 ? ImVec2(static_cast<float>(drawableWidth) / w, static_cast<float>(drawableHeight) / h) : ImVec2(1, 1);
    // ImGui needs a positive time step, so a zero or negative one becomes a sixtieth of a second.
    io.DeltaTime = deltaTime > 0 ? deltaTime : 1.0f / 60.0f;
    // A press released within the same frame still reaches ImGui as one frame held: a click.
    for (int i = 0; i < 3; ++i) {
        // For a press and release between two frames, _held is false and _pressed true: the button
        // reads down now and up next frame.
        io.MouseDown[i] = _held[i] || _pressed[i];
        _pressed[i] = false;
    }
}

}  // namespace Engine
