/*
 * Buttons, toggles and sliders are driven here by scripted pointer input on an overlay canvas,
 * where world units equal screen pixels. A test queues input, runs frames so that it is delivered,
 * then checks state, tint and the values its own listener collected. Tests that compare exact
 * tints set the fade duration to 0, while the last test steps through a fade with chosen frame
 * lengths. Listeners are added after the widget is configured, so they record only what the
 * pointer or a later setter causes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestKit.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;
using namespace UITestKit;

class SelectableTest : public RuntimeFixture {
protected:
    void SetUp() override {
        rt();
        MakeEventSystem();
        // The canvas is the parent of the widgets, and its coordinates start at the bottom-left of
        // the screen.
        canvas = MakeCanvas();
    }
    ScriptedInput& input() { return rt().FindModule<InputModule>()->Scripted(); }
    void RunUntilIdle() {
        while (!input().idle()) Frames(1);
        Frames(1);
    }

    Canvas* canvas = nullptr;
};

TEST_F(SelectableTest, ButtonClicksAndTintsItsGraphicWhilePressed) {
    Image* image = MakeImage("Button", canvas->transform(), 0, 0, 100, 100);
    auto* button = image->gameObject().AddComponent<Button>();
    // Without a fade the tint reaches its target within the frame that changes the state, which
    // the equality checks below rely on.
    button->SetFadeDuration(0);
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // The button has adopted the Image on its own object, with no call to set a target.
    EXPECT_EQ(button->targetGraphic(), image);

    // Input is only queued here, and the press shows once a frame has run.
    input().PointerDown({50, 50});
    Frames(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->tintColor(), button->pressedColor());
    input().PointerUp({50, 50});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tintColor(), button->highlightedColor());  // the mouse still hovers
    // The point lies outside the 100 x 100 image, so the hover ends and the tint returns to
    // normal.
    input().PointerMove({500, 500});
    Frames(1);
    EXPECT_EQ(image->tintColor(), button->normalColor());
    EXPECT_FLOAT_EQ(image->EffectiveColor().r, 1);
}

TEST_F(SelectableTest, NonInteractableButtonsAndGroupsDoNotClick) {
    Image* image = MakeImage("Button", canvas->transform(), 0, 0, 100, 100);
    auto* button = image->gameObject().AddComponent<Button>();
    button->SetFadeDuration(0);
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    button->SetInteractable(false);
    // Read without a frame in between: the button's own switch must retint at once. The group's
    // switch below is given a frame before its tint is checked.
    EXPECT_EQ(image->tintColor(), button->disabledColor());
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    // The button itself stays interactable, so this shows a group on a parent object overriding
    // it.
    group->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(image->tintColor(), button->disabledColor());
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_EQ(clicks, 0);

    // The click count is still 0 here, so a final count of 1 shows that the two blocked taps were
    // dropped and not kept for later.
    group->SetInteractable(true);
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, ToggleFlipsOnClickAndShowsItsCheckMark) {
    Image* box = MakeImage("Toggle", canvas->transform(), 0, 0, 100, 100);
    Image* check = MakeImage("Check", box->transform(), 10, 10, 90, 90);
    // The check mark covers the tapped point (50, 50), so it is taken out of hit testing to let
    // the tap reach the box.
    check->SetRaycastTarget(false);
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->SetGraphic(check);
    std::vector<bool> values;
    toggle->onValueChanged.Add([&](bool on) { values.push_back(on); });

    input().Tap({50, 50});
    RunUntilIdle();
    // A new toggle starts on, which is why the first tap turns it off.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(check->EffectiveColor().a, 0);
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(check->EffectiveColor().a, 1);
    // The silent setter changes the state to off without a call, and SetIsOn(false) then finds
    // nothing to change, so the list keeps just the two taps.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(SelectableTest, SliderFollowsPressAndDragAlongItsTrack) {
    Image* track = MakeImage("Slider", canvas->transform(), 100, 100, 300, 140);
    GameObject* fillArea = GameObject::CreateUI("FillArea", &track->transform());
    auto& fillAreaRect = static_cast<RectTransform&>(fillArea->transform());
    fillAreaRect.SetAnchorMin({0, 0});
    fillAreaRect.SetAnchorMax({1, 1});
    fillAreaRect.SetSizeDelta({0, 0});
    Image* fill = MakeImage("Fill", fillArea->transform(), 0, 0, 0, 40);
    // With anchors on the left edge and no size of its own, the fill gets its whole extent from
    // the anchors, which the slider moves.
    RectOf(*fill).SetAnchorMax({0, 1});
    RectOf(*fill).SetSizeDelta({0, 0});
    auto* slider = track->gameObject().AddComponent<Slider>();
    slider->SetFillRect(&RectOf(*fill));
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });

    // The track runs from x = 100 to 300, so 150 gives 50 / 200 = 0.25, or 2.5 on the 0 to 10
    // range.
    input().Tap({150, 120});  // a quarter along
    RunUntilIdle();
    EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
    // Corner 2 is the top-right one, so its x is the leading edge of the fill.
    EXPECT_NEAR(RectOf(*fill).GetWorldCorners()[2].x, 150, 1e-3f);

    input().Drag({150, 120}, {400, 120}, 10);  // past the end: clamped
    RunUntilIdle();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_NEAR(RectOf(*fill).GetWorldCorners()[2].x, 300, 1e-3f);

    slider->SetWholeNumbers(true);
    // The end point gives (213 - 100) / 200 * 10 = 5.65. The slight rise in y must not matter to a
    // horizontal slider.
    input().Drag({299, 120}, {213, 125}, 5);
    RunUntilIdle();
    EXPECT_FLOAT_EQ(slider->value(), 6);  // 5.65 rounds to 6
    EXPECT_FLOAT_EQ(values.back(), 6);
    EXPECT_NEAR(slider->normalizedValue(), 0.6f, 1e-5f);
}

namespace {
// Expected value and fill anchors for one direction. The fill must always touch the edge where the
// direction starts.
struct DirectionCase {
    SliderDirection direction;
    float value;           // after a press at a quarter across and three quarters up
    Vector2 fillMin, fillMax;
};
// The press sits at (0.25, 0.75) of the track. Right to left counts from the far side, 1 - 0.25 =
// 0.75, and fills x from 0.25 to 1; top to bottom gives 1 - 0.75 = 0.25 and fills y from 0.75 to
// 1.
const DirectionCase kDirections[] = {
    {SliderDirection::LeftToRight, 0.25f, {0, 0}, {0.25f, 1}},
    {SliderDirection::RightToLeft, 0.75f, {0.25f, 0}, {1, 1}},
    {SliderDirection::BottomToTop, 0.75f, {0, 0}, {1, 0.75f}},
    {SliderDirection::TopToBottom, 0.25f, {0, 0.75f}, {1, 1}},
};
}  // namespace

TEST_F(SelectableTest, SliderDirectionsSetTheAxisAndTheStartEdge) {
    for (const DirectionCase& c : kDirections) {
        SCOPED_TRACE(std::string(ToString(c.direction)));
        Image* track = MakeImage("Slider", canvas->transform(), 100, 100, 300, 300);
        Image* fill = MakeImage("Fill", track->transform(), 0, 0, 0, 0);
        RectOf(*fill).SetAnchorMin({0, 0});
        RectOf(*fill).SetAnchorMax({1, 1});
        auto* slider = track->gameObject().AddComponent<Slider>();
        slider->SetDirection(c.direction);
        slider->SetFillRect(&RectOf(*fill));
        // On a square track from 100 to 300 this is (150 - 100) / 200 = 0.25 across and (250 -
        // 100) / 200 = 0.75 up.
        input().Tap({150, 250});
        RunUntilIdle();
        EXPECT_NEAR(slider->value(), c.value, 1e-4f);
        EXPECT_NEAR(RectOf(*fill).anchorMin().x, c.fillMin.x, 1e-4f);
        EXPECT_NEAR(RectOf(*fill).anchorMin().y, c.fillMin.y, 1e-4f);
        EXPECT_NEAR(RectOf(*fill).anchorMax().x, c.fillMax.x, 1e-4f);
        EXPECT_NEAR(RectOf(*fill).anchorMax().y, c.fillMax.y, 1e-4f);
        // The next pass builds its track on the same pixels, so this one has to go immediately,
        // leaving a single slider under the tap.
        Object::DestroyImmediate(&track->gameObject());
    }
}

TEST_F(SelectableTest, TintFadesToTheNewStateOverFadeDurationInUnscaledTime) {
    Image* image = MakeImage("Button", canvas->transform(), 0, 0, 100, 100);
    auto* button = image->gameObject().AddComponent<Button>();
    button->SetNormalColor(Color::white());
    button->SetPressedColor(Color::black());
    button->SetFadeDuration(0.2f);
    Time::SetTimeScale(0);  // a paused game still fades its buttons
    input().PointerDown({50, 50});
    // The frame that delivers the press already counts towards the fade: 0.05 of 0.2 seconds is a
    // quarter of the way from 1 to 0, leaving 0.75.
    Frames(1, 0.05);
    EXPECT_NEAR(image->tintColor().r, 0.75f, 1e-4f);
    Frames(1, 0.1);
    EXPECT_NEAR(image->tintColor().r, 0.25f, 1e-4f);
    input().PointerUp({50, 50});  // back towards highlighted from where the fade got to
    // The new fade starts from 0.25 and gets its full 0.2 seconds again, so 0.1 covers half of the
    // remaining distance.
    Frames(1, 0.1);
    const float highlighted = button->highlightedColor().r;
    EXPECT_NEAR(image->tintColor().r, 0.25f + (highlighted - 0.25f) * 0.5f, 1e-4f);
    Frames(3, 0.1);
    EXPECT_NEAR(image->tintColor().r, highlighted, 1e-5f);
    // The scale is set through a static call and not on an object of this test, so it is put back
    // before the test ends.
    Time::SetTimeScale(1);
}
