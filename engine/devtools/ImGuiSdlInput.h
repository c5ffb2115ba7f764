// ImGuiSdlInput: feeds the window's SDL events to the current Dear ImGui context (mouse, wheel,
// keys, modifiers, text) and says which of them the overlay keeps for itself: mouse events while
// ImGui wants the mouse, key and text events while it wants the keyboard. Window, touch and quit
// events always go on to the game.
#pragma once

#include <SDL.h>

namespace Engine {

class ImGuiSdlInput {
public:
    // Sets up the key map of the current ImGui context.
    ImGuiSdlInput();

    // Hands the event to ImGui; true when the game must not see it.
    bool Feed(const SDL_Event& event);
    // Sizes and the clock for the next ImGui frame: the window's size (mouse coordinates) and its
    // drawable's (pixels).
    void NewFrame(int width, int height, int drawableWidth, int drawableHeight, float deltaTime);

private:
    bool _held[3]{};     // left, right, middle
    bool _pressed[3]{};  // since the last frame
};

}  // namespace Engine
