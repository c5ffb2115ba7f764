#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIModule.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

// The UITest scene on the desktop window's 540 x 960 screen, driven through scripted input.
class UITestSceneTest : public RuntimeFixture {
protected:
    void SetUp() override {
        rt();
        Screen::SetResolution(540, 960);
        SceneManager::LoadScene("UITest");
        Frames(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "UITest");
    }
    ScriptedInput& input() { return rt().FindModule<InputModule>()->Scripted(); }
    void RunUntilIdle() {
        while (!input().idle()) Frames(1);
        Frames(1);
    }
    static GameObject& Object(std::string_view path) {
        Transform* t = GameObject::Find("Canvas")->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->gameObject();
    }
    template <class T>
    static T& Get(std::string_view path) {
        T* c = Object(path).GetComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    // A point of an element's rectangle, in screen pixels: (0, 0) its lower-left corner, (1, 1)
    // its upper-right one.
    static Vector2 At(std::string_view path, float u = 0.5f, float v = 0.5f) {
        const auto c = static_cast<const RectTransform&>(Object(path).transform()).GetWorldCorners();
        return {c[0].x + (c[2].x - c[0].x) * u, c[0].y + (c[2].y - c[0].y) * v};
    }
};

TEST_F(UITestSceneTest, EveryControlAnswersScriptedInput) {
    EXPECT_TRUE(errors().empty()) << errors().front();
    // The 720 x 1280 reference layout, scaled to the screen.
    EXPECT_NEAR(At("Button", 0, 1).x, 40 * 0.75f, 1e-3f);
    EXPECT_NEAR(At("HalfAlpha", 1, 0).y, 960 - 1260 * 0.75f, 1e-3f);

    int clicks = 0;
    Get<Button>("Button").onClick.Add([&] { ++clicks; });
    Get<Button>("DisabledButton").onClick.Add([&] { clicks += 100; });
    input().Tap(At("Button"));
    RunUntilIdle();
    input().Tap(At("DisabledButton"));
    RunUntilIdle();
    EXPECT_EQ(clicks, 1);

    auto& toggle = Get<Toggle>("Toggle");
    input().Tap(At("Toggle/Box"));
    RunUntilIdle();
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FLOAT_EQ(toggle.graphic()->tintColor().a, 0);

    auto& slider = Get<Slider>("Slider");
    EXPECT_FLOAT_EQ(slider.value(), 25);
    input().Drag(At("Slider/Handle Slide Area/Handle"), At("Slider", 1.2f), 12);
    RunUntilIdle();
    EXPECT_FLOAT_EQ(slider.value(), 100);

    auto& scroll = Get<ScrollRect>("ScrollView");
    auto& content = static_cast<RectTransform&>(Object("ScrollView/Content").transform());
    EXPECT_NEAR(content.rect().height, 6 + 20 * 56 + 19 * 4 + 6, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);
    input().Drag(At("ScrollView", 0.5f, 0.2f), At("ScrollView", 0.5f, 0.8f), 20);  // pull the list up
    RunUntilIdle();
    // 240 reference units, less the first two 9-pixel steps, which pass before the drag begins.
    EXPECT_NEAR(content.anchoredPosition().y, 240 - 18 / 0.75f, 1e-2f);
    EXPECT_LT(scroll.verticalNormalizedPosition(), 1);
    // Row 1 has left the viewport's mask and takes no pointer; Row 5 is under it instead.
    const Vector2 top = At("ScrollView", 0.5f, 0.9f);
    EXPECT_EQ(rt().FindModule<UIModule>()->RaycastAll(top).front()->gameObject().name(), "Row 5");

    auto& field = Get<InputField>("InputField");
    std::string ended;
    field.onEndEdit.Add([&](const std::string& s) { ended = s; });
    input().Tap(At("InputField"));
    RunUntilIdle();
    EXPECT_TRUE(field.isFocused());
    input().TypeText("Slime eats the city");
    Frames(1);
    input().PressKey(KeyCode::Backspace);
    RunUntilIdle();
    input().PressKey(KeyCode::Return);
    RunUntilIdle();
    EXPECT_EQ(ended, "Slime eats the ");  // cut at 16 characters, then one taken back
    EXPECT_EQ(Get<Text>("InputField/Text").text(), "Slime eats the ");
    EXPECT_FALSE(Get<Text>("InputField/Placeholder").enabled());
}

TEST_F(UITestSceneTest, ShowsSpritesLayoutsAndFades) {
    const auto& inlineText = Get<Text>("InlineSprites");
    ASSERT_EQ(inlineText.spriteSheet().size(), 4u);
    EXPECT_EQ(inlineText.spriteSheet()[0]->width(), 64);
    EXPECT_NE(Get<Image>("Icons/Gem").sprite(), nullptr);
    // The icon row is centred in its strip: as much room on the left as on the right.
    const Transform& strip = Object("Icons").transform();
    const auto first = static_cast<const RectTransform&>(strip.GetChild(0)).GetWorldCorners();
    const auto last = static_cast<const RectTransform&>(strip.GetChild(strip.childCount() - 1)).GetWorldCorners();
    EXPECT_GT(first[0].x - At("Icons", 0).x, 20);
    EXPECT_NEAR(first[0].x - At("Icons", 0).x, At("Icons", 1).x - last[2].x, 1e-3f);
    EXPECT_NEAR(Get<Image>("HalfAlpha/Panel").EffectiveColor().a, 0.5f, 1e-5f);
}
