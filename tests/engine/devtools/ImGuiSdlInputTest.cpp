/*
 * Checks which SDL events the ImGui overlay keeps for itself and which go on to the game. Feed
 * takes an event and returns true when the overlay claims it. ImGui works out at the start of a
 * frame whether the mouse is over a window, so a test feeds a motion, runs a frame and then feeds
 * the click whose answer it checks. No real SDL window is needed, since the events are built by
 * hand.
 */
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_freetype.h>

#include <memory>

#include "engine/devtools/ImGuiSdlInput.h"

namespace {

// Lets a unique_ptr own the context, which has to be released through ImGui and not with delete.
struct ContextDeleter {
    void operator()(ImGuiContext* context) const { ImGui::DestroyContext(context); }
};

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Button(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

}  // namespace

// A 540 x 960 display with one ImGui window over (0, 0) .. (200, 200).
class ImGuiSdlInputTest : public ::testing::Test {
protected:
    // The context comes first because GetIO needs a current one. CreateContext makes the new
    // context current if there is none, so the context of the previous test must be gone by then.
    ImGuiSdlInputTest() : _context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui neither loads nor saves window layouts, so no state passes
        // from one run to the next.
        io.IniFilename = nullptr;
        io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Called to build the font atlas, which ImGui needs before its first frame; the pixels are
        // not used. The FreeType builder has to be set before this.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        _input = std::make_unique<Engine::ImGuiSdlInput>();
    }
    // One ImGui frame; `during` runs between NewFrame and Render.
    template <class Fn>
    void Frame(Fn&& during) {
        // Display size, frame time and the input gathered so far have to reach ImGui before its
        // own NewFrame reads them.
        _input->NewFrame(540, 960, 540, 960, 1.0f / 60);
        ImGui::NewFrame();
        // Position and size apply to the next Begin, so they are given again in each frame, ahead
        // of it.
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(200, 200));
        ImGui::Begin("Overlay");
        ImGui::End();
        during();
        ImGui::Render();
    }
    void Frame() {
        Frame([] {});
    }
    Engine::ImGuiSdlInput& input() { return *_input; }

private:
    // Members are destroyed in reverse order, so the context outlives the input object declared
    // after it.
    std::unique_ptr<ImGuiContext, ContextDeleter> _context;
    std::unique_ptr<Engine::ImGuiSdlInput> _input;
};

TEST_F(ImGuiSdlInputTest, MouseOverTheOverlayIsKeptFromTheGame) {
    Frame();
    input().Feed(Motion(50, 50));
    Frame();
    EXPECT_TRUE(input().Feed(Button(true, 50, 50)));
    EXPECT_TRUE(input().Feed(Button(false, 50, 50)));

    // (400, 700) lies outside the 200 x 200 window. The frame that follows lets ImGui drop its
    // claim on the mouse before the press is fed.
    input().Feed(Motion(400, 700));
    Frame();
    EXPECT_FALSE(input().Feed(Button(true, 400, 700)));
    EXPECT_FALSE(input().Feed(Motion(420, 720)));
    EXPECT_FALSE(input().Feed(Button(false, 420, 720)));
}

// No text field is active in the overlay, so it has no claim on keys or text. Losing focus
// concerns the game in any case.
TEST_F(ImGuiSdlInputTest, KeysAndTextPassWhileNothingIsBeingTypedAndWindowEventsAlwaysPass) {
    Frame();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_SPACE;
    EXPECT_FALSE(input().Feed(key));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event was zeroed, so the byte after the letter ends the string.
    text.text.text[0] = 'a';
    EXPECT_FALSE(input().Feed(text));
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_FALSE(input().Feed(window));
}

// All three events arrive before the first frame. ImGui spreads a press and release of one button
// over two frames, so the first sees the click and the second sees the button up.
TEST_F(ImGuiSdlInputTest, APressReleasedWithinOneFrameIsStillAClick) {
    input().Feed(Motion(50, 50));
    input().Feed(Button(true, 50, 50));
    input().Feed(Button(false, 50, 50));
    // Both flags start with the wrong answer, so the test fails if a callback does not run.
    bool clicked = false, heldAfter = true;
    Frame([&] { clicked = ImGui::IsMouseClicked(0); });
    Frame([&] { heldAfter = ImGui::IsMouseDown(0); });
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(heldAfter);
}
