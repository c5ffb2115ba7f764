/*
 * Checks that the fitter places its rectangle over the screen's safe area, measured in reference
 * units instead of pixels, and that a touch area receives touches. The fitting tests build the
 * fitter on an inactive object, set the screen and only then switch the object on, since enabling
 * is what triggers the fit. The touch test sets up an event system and a canvas, and reads the
 * pointer events from a log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIModule.h"
#include "game/SlimeTypes.h"
#include "game/ui/SimpleSafeArea.h"
#include "game/ui/TouchArea.h"
#include "studio/QuillfernTypes.h"
#include "tests/engine/ui/UITestKit.h"
#include "tests/support/RuntimeFixture.h"

using Engine::RectTransform;
using Engine::Screen;
using Engine::Vector2;
using Slime::UI::SimpleSafeArea;

namespace {

class SimpleSafeAreaTest : public RuntimeFixture {
protected:
    SimpleSafeAreaTest() {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        _options.typeRegistrars.push_back(&Slime::RegisterTypes);
    }

    // A fitter on an inactive object, so that switching it on is the test's move.
    SimpleSafeArea* MakeFitter() {
        rt();
        Engine::GameObject* go = Engine::GameObject::CreateUI("SafeArea");
        go->SetActive(false);
        auto* fitter = go->AddComponent<SimpleSafeArea>();
        // The fitter moves its own object's transform. The cast relies on CreateUI giving the
        // object a RectTransform.
        fitter->SetTarget(static_cast<RectTransform*>(&go->transform()));
        return fitter;
    }
};

struct SafeAreaCase {
    const char* name;
    int width, height;
    float insetLeft, insetBottom, insetRight, insetTop;
    Vector2 position, size;
};

// Pixels are multiplied by the larger of 720 / width and 1280 / height. For 1125 x 2436 these are
// 0.64 and about 0.53, so the width decides; for 1536 x 2048 they are about 0.47 and 0.625, so the
// height does. The position is the lower left corner of the safe area, and the size is what the
// insets leave.
TEST_F(SimpleSafeAreaTest, FitsTheSafeAreaInReferenceUnits) {
    constexpr float kLand = 1280.0f / 1125.0f;
    const SafeAreaCase cases[] = {
        {"full screen", 1080, 1920, 0, 0, 0, 0, {0, 0}, {720, 1280}},
        {"notched tall phone", 1125, 2436, 0, 102, 0, 2436 - 102 - 2202, {0, 102 * 0.64f}, {720, 2202 * 0.64f}},
        {"wide tablet takes the height ratio",
         1536,
         2048,
         0,
         40,
         0,
         0,
         {0, 40 * 0.625f},
         {1536 * 0.625f, 2008 * 0.625f}},
        {"landscape takes the larger ratio",
         2436,
         1125,
         132,
         63,
         132,
         0,
         {132 * kLand, 63 * kLand},
         {2172 * kLand, 1062 * kLand}},
    };
    for (const SafeAreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleSafeArea* fitter = MakeFitter();
        Screen::SetResolution(c.width, c.height);
        // The insets are in screen pixels and must be set before the object is switched on, or the
        // fit would not see them.
        Screen::SetSafeAreaInsets(c.insetLeft, c.insetBottom, c.insetRight, c.insetTop);
        fitter->gameObject().SetActive(true);
        const RectTransform& rtf = *fitter->Target();
        // With anchors and pivot in the lower left corner, the anchored position is that corner of
        // the safe area itself.
        EXPECT_EQ(rtf.anchorMin(), Vector2(0, 0));
        EXPECT_EQ(rtf.anchorMax(), Vector2(0, 0));
        EXPECT_EQ(rtf.pivot(), Vector2(0, 0));
        EXPECT_NEAR(rtf.anchoredPosition().x, c.position.x, 0.05f);
        EXPECT_NEAR(rtf.anchoredPosition().y, c.position.y, 0.05f);
        EXPECT_NEAR(rtf.sizeDelta().x, c.size.x, 0.5f);
        EXPECT_NEAR(rtf.sizeDelta().y, c.size.y, 0.5f);
        // Gives each case a fresh runtime. The fitter of this round must not be used after it.
        Restart();
    }
}

TEST_F(SimpleSafeAreaTest, NotchPresetKeepsTheNotchAndHomeIndicatorOut) {
    SimpleSafeArea* fitter = MakeFitter();
    Screen::SetResolution(1170, 2532);
    ASSERT_TRUE(Screen::ApplySafeArea("notch"));
    fitter->gameObject().SetActive(true);
    // The width ratio, about 0.615, is larger than 1280 / 2532, about 0.506. The full width
    // therefore comes out as 720, and the height loses 102 pixels at the bottom and 132 at the
    // top.
    const float f = 720.0f / 1170.0f;
    const RectTransform& rtf = *fitter->Target();
    EXPECT_NEAR(rtf.anchoredPosition().y, 102 * f, 0.05f);
    EXPECT_NEAR(rtf.sizeDelta().y, (2532 - 102 - 132) * f, 0.5f);
    EXPECT_NEAR(rtf.sizeDelta().x, 720, 0.01f);
}

TEST_F(SimpleSafeAreaTest, RefreshesOnEnableOnlyWhenAsked) {
    rt();
    Engine::GameObject* go = Engine::GameObject::CreateUI("SafeArea");
    go->SetActive(false);
    auto* fitter = go->AddComponent<SimpleSafeArea>();
    fitter->SetTarget(static_cast<RectTransform*>(&go->transform()));
    fitter->SetReferenceResolution({1440, 2560});
    Screen::SetResolution(720, 1280);
    go->SetActive(true);
    // The screen is half the reference size in both directions, so the ratio is 2 and 720 pixels
    // become 1440 units.
    EXPECT_NEAR(fitter->Target()->sizeDelta().x, 1440, 0.01f);

    // Without a target nothing happens (and nothing breaks).
    fitter->SetTarget(nullptr);
    fitter->Refresh();
    EXPECT_TRUE(errors().empty());
}

TEST_F(SimpleSafeAreaTest, TouchAreaTakesTouchesAndDrawsNothing) {
    rt();
    UITestKit::MakeEventSystem();
    Engine::Canvas* canvas = UITestKit::MakeCanvas();
    Engine::GameObject* go = Engine::GameObject::CreateUI("Touch", &canvas->transform());
    auto& rtf = static_cast<RectTransform&>(go->transform());
    rtf.SetAnchorMin({0, 0});
    rtf.SetAnchorMax({0, 0});
    rtf.SetPivot({0, 0});
    rtf.SetSizeDelta({200, 200});
    rtf.SetAnchoredPosition({100, 100});
    auto* area = go->AddComponent<Slime::UI::TouchArea>();
    std::vector<std::string> log;
    // The recorder sits on the same object as the touch area, so it logs an event only when the
    // area is hit.
    go->AddComponent<UITestKit::PointerRecorder>()->log = &log;

    Engine::ScriptedInput& input = rt().FindModule<Engine::InputModule>()->Scripted();
    // A tap is played over several frames. The helper waits until the script is idle and runs one
    // more frame before the log is read.
    auto tap = [&](Vector2 at) {
        input.TouchTap(0, at);
        while (!input.idle()) Frames(1);
        Frames(1);
    };
    auto count = [&](const char* what) { return std::count(log.begin(), log.end(), std::string("Touch:") + what); };
    tap({150, 150});
    EXPECT_EQ(count("Down"), 1);
    EXPECT_EQ(count("Click"), 1);
    // The area covers 100 to 300 on both axes, so this tap misses it and the counts stay at one.
    tap({400, 400});
    EXPECT_EQ(count("Down"), 1);
    EXPECT_EQ(count("Click"), 1);
    EXPECT_TRUE(area->text().empty());
}

}  // namespace
