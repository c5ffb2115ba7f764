/*
 * Hands made-up SDL events straight to SdlInputSource and checks the engine events that come out,
 * so no window or event loop is needed. Translate appends its results to a vector, and its return
 * value tells whether the event was input at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/SdlInputSource.h"

using namespace Engine;

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch; the default 0
// stands for an ordinary mouse.
SDL_Event ButtonEvent(Uint32 type, Uint8 button, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    return e;
}

TEST(SdlInputSourceTest, MapsKeysToKeyCodes) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    } cases[] = {{SDLK_a, KeyCode::A},           {SDLK_SPACE, KeyCode::Space},     {SDLK_ESCAPE, KeyCode::Escape},
                 {SDLK_1, KeyCode::Alpha1},      {SDLK_LEFT, KeyCode::LeftArrow},  {SDLK_F5, KeyCode::F5},
                 {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_AUDIOPLAY, KeyCode::None}};
    // The last case has no engine key and must give None.
    for (const Case& c : cases) EXPECT_EQ(SdlInputSource::ToKeyCode(c.sdl), c.key) << c.sdl;
}

TEST(SdlInputSourceTest, TranslatesInputAndLeavesWindowEventsToTheWindow) {
    SdlInputSource source(nullptr, std::make_shared<std::vector<SDL_Event>>());
    std::vector<InputEvent> out;
    EXPECT_TRUE(source.Translate(KeyEvent(SDL_KEYDOWN, SDLK_w), out));
    // True means the event was handled, not that it produced output: this one and the touch click
    // below return true yet add nothing.
    EXPECT_TRUE(source.Translate(KeyEvent(SDL_KEYDOWN, SDLK_w, 1), out));  // auto-repeat: dropped
    EXPECT_TRUE(source.Translate(KeyEvent(SDL_KEYUP, SDLK_w), out));
    EXPECT_TRUE(source.Translate(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), out));
    EXPECT_TRUE(source.Translate(ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE), out));
    EXPECT_TRUE(source.Translate(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), out));  // from a touch
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(source.Translate(window, out));

    // Six input events went in; the repeat and the touch click are missing.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(out[0].key, KeyCode::W);
    EXPECT_EQ(out[1].type, InputEvent::Type::KeyUp);
    EXPECT_EQ(out[2].type, InputEvent::Type::MouseDown);
    // SDL numbers middle 2 and right 3, while the engine has right 1 and middle 2, so subtracting
    // one would not do.
    EXPECT_EQ(out[2].button, 1);
    EXPECT_EQ(out[3].type, InputEvent::Type::MouseUp);
    EXPECT_EQ(out[3].button, 2);
}

TEST(SdlInputSourceTest, FingersGetSmallReusedIds) {
    SdlInputSource source(nullptr, std::make_shared<std::vector<SDL_Event>>());
    std::vector<InputEvent> out;
    auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        source.Translate(e, out);
        // Reads the newest output, so each finger event must append one; on an empty vector back()
        // would be undefined.
        return out.back().fingerId;
    };
    EXPECT_EQ(finger(SDL_FINGERDOWN, 9001), 0);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 42), 1);
    EXPECT_EQ(finger(SDL_FINGERMOTION, 9001), 0);
    // The lift still reports id 0 and frees it only afterwards. Finger 7 can then take 0 while
    // finger 42 keeps 1.
    EXPECT_EQ(finger(SDL_FINGERUP, 9001), 0);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 7), 0);
    EXPECT_EQ(finger(SDL_FINGERUP, 42), 1);
}

}  // namespace
