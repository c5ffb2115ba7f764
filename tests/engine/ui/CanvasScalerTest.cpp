/*
 * Checks the way from screen size to canvas scale to the pixel corners of a child, and the safe
 * area that Screen derives from a text spec. The expected numbers rest on a 720 x 1280 reference
 * resolution, which the scaler has without being told. Screen is used through static calls, so
 * each test sets a resolution before it reads results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

class CanvasScalerTest : public RuntimeFixture {};

TEST_F(CanvasScalerTest, ScaleFollowsTheScreenAgainstTheReferenceResolution) {
    struct Case {
        int width, height;
        float match, factor;
    };
    // Match 0 takes the width ratio and match 1 the height ratio: 720 x 1600 gives 1 and 1.25. At
    // 0.5 the two blend as a geometric mean, sqrt(1 * 1.25) or about 1.118, which the tolerance
    // tells apart from the plain average of 1.125.
    const Case cases[] = {
        {720, 1280, 0, 1},      {540, 960, 0, 0.75f},   {540, 960, 1, 0.75f},    {1080, 1920, 0.5f, 1.5f},
        {720, 1600, 0, 1},      {720, 1600, 1, 1.25f},  {720, 1600, 0.5f, std::sqrt(1.25f)},
    };
    rt();
    auto* scaler = GameObject::CreateUI("Canvas")->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        Screen::SetResolution(c.width, c.height);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(), c.factor, 1e-4f);
    }
    scaler->SetUiScaleMode(ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(), 2);
}

TEST_F(CanvasScalerTest, OverlayCanvasKeepsTheReferenceLayoutOnASmallerScreen) {
    rt();
    Screen::SetResolution(540, 960);
    GameObject* go = GameObject::CreateUI("Canvas");
    go->AddComponent<CanvasScaler>();
    auto* canvas = go->AddComponent<Canvas>();
    GameObject* corner = GameObject::CreateUI("TopRight", &go->transform());
    auto& rect = static_cast<RectTransform&>(corner->transform());
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 100});
    Frames(1);

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.75f);
    const Rect canvasRect = static_cast<RectTransform&>(go->transform()).rect();
    EXPECT_FLOAT_EQ(canvasRect.width, 720);
    EXPECT_FLOAT_EQ(canvasRect.height, 1280);
    const auto corners = rect.GetWorldCorners();  // screen pixels
    // The 100-unit square is 75 pixels at scale 0.75, so it starts at 540 - 75 = 465 and 960 - 75
    // = 885.
    EXPECT_NEAR(corners[0].x, 465, 1e-3f);
    EXPECT_NEAR(corners[0].y, 885, 1e-3f);
    EXPECT_NEAR(corners[2].x, 540, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960, 1e-3f);

    Screen::SetResolution(1080, 1920);
    Frames(1);
    EXPECT_NEAR(rect.GetWorldCorners()[2].x, 1080, 1e-3f);
    EXPECT_NEAR(rect.GetWorldCorners()[0].y, 1770, 1e-3f);
}

TEST_F(CanvasScalerTest, SafeAreaFromInsetsNotchAndSpec) {
    rt();
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 720, 1280}));
    // The insets are left, bottom, right and top: 720 - 30 gives 690 and 1280 - 40 gives 1240.
    EXPECT_TRUE(Screen::ApplySafeArea("10,20,30,40"));
    EXPECT_EQ(Screen::safeArea(), Rect::MinMaxRect(10, 20, 690, 1240));
    EXPECT_TRUE(Screen::ApplySafeArea("notch"));
    const Rect notch = Screen::safeArea();
    EXPECT_NEAR(notch.yMin(), 1280.0f * 102 / 2532, 1e-3f);
    EXPECT_NEAR(notch.yMax(), 1280.0f - 1280.0f * 132 / 2532, 1e-3f);
    EXPECT_EQ(notch.width, 720);
    Screen::SetResolution(1080, 1920);  // the notch scales with the screen
    EXPECT_NEAR(Screen::safeArea().yMin(), 1920.0f * 102 / 2532, 1e-3f);

    // A refused spec must leave both the version and the area as they were, and add one error,
    // five in all.
    const int version = Screen::resolutionVersion();
    for (const char* bad : {"", "1,2,3", "a,b,c,d", "1,2,3,4,5", "top"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Screen::ApplySafeArea(bad));
    }
    EXPECT_EQ(errors().size(), 5u);
    EXPECT_EQ(Screen::resolutionVersion(), version);
    EXPECT_NEAR(Screen::safeArea().yMin(), 1920.0f * 102 / 2532, 1e-3f);  // unchanged
    // A zero width is refused as well, so the earlier 1080 stays.
    Screen::SetResolution(0, 100);
    EXPECT_EQ(Screen::width(), 1080);
}
