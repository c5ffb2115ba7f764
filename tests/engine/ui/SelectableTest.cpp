#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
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
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    EXPECT_EQ(button->targetGraphic(), image);

    input().PointerDown({50, 50});
    Frames(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->tintColor(), button->pressedColor());
    input().PointerUp({50, 50});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tintColor(), button->highlightedColor());  // the mouse still hovers
    input().PointerMove({500, 500});
    Frames(1);
    EXPECT_EQ(image->tintColor(), button->normalColor());
    EXPECT_FLOAT_EQ(image->EffectiveColor().r, 1);
}

TEST_F(SelectableTest, NonInteractableButtonsAndGroupsDoNotClick) {
    Image* image = MakeImage("Button", canvas->transform(), 0, 0, 100, 100);
    auto* button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    button->SetInteractable(false);
    EXPECT_EQ(image->tintColor(), button->disabledColor());
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(image->tintColor(), button->disabledColor());
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_EQ(clicks, 0);

    group->SetInteractable(true);
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, ToggleFlipsOnClickAndShowsItsCheckMark) {
    Image* box = MakeImage("Toggle", canvas->transform(), 0, 0, 100, 100);
    Image* check = MakeImage("Check", box->transform(), 10, 10, 90, 90);
    check->SetRaycastTarget(false);
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->SetGraphic(check);
    std::vector<bool> values;
    toggle->onValueChanged.Add([&](bool on) { values.push_back(on); });

    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(check->EffectiveColor().a, 0);
    input().Tap({50, 50});
    RunUntilIdle();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(check->EffectiveColor().a, 1);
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
    RectOf(*fill).SetAnchorMax({0, 1});
    RectOf(*fill).SetSizeDelta({0, 0});
    auto* slider = track->gameObject().AddComponent<Slider>();
    slider->SetFillRect(&RectOf(*fill));
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });

    input().Tap({150, 120});  // a quarter along
    RunUntilIdle();
    EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
    EXPECT_NEAR(RectOf(*fill).GetWorldCorners()[2].x, 150, 1e-3f);

    input().Drag({150, 120}, {400, 120}, 10);  // past the end: clamped
    RunUntilIdle();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_NEAR(RectOf(*fill).GetWorldCorners()[2].x, 300, 1e-3f);

    slider->SetWholeNumbers(true);
    input().Drag({299, 120}, {213, 125}, 5);
    RunUntilIdle();
    EXPECT_FLOAT_EQ(slider->value(), 6);  // 5.65 rounds to 6
    EXPECT_FLOAT_EQ(values.back(), 6);
    EXPECT_NEAR(slider->normalizedValue(), 0.6f, 1e-5f);
}
