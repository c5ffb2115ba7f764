/*
 * Checks that a fitter turns the screen's safe area into anchors, given as fractions of the
 * screen. Inner fitters keep clear of the chosen edges, while outer ones cover the strip beyond a
 * single edge. The fixture sets a fixed resolution and insets, and MakeFitter builds a configured
 * object for each case.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "studio/ui/SafeAreaFitter.h"
#include "tests/studio/ui/UIKitFixture.h"

using Area = Quillfern::UI::SafeAreaFitter::AreaType;
using Engine::Vector2;
using Quillfern::UI::SafeAreaFitter;

namespace {

constexpr float W = 1170, H = 2532;

class SafeAreaFitterTest : public UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        Engine::Screen::SetResolution(static_cast<int>(W), static_cast<int>(H));
        // The order is left, bottom, right, top, as the expected anchors below show.
        Engine::Screen::SetSafeAreaInsets(20, 34, 0, 44);
        canvas->Refresh();
    }

    SafeAreaFitter* MakeFitter(bool outer, Area type) {
        Engine::GameObject* go = Engine::GameObject::CreateUI("Fitted", &canvas->transform());
        go->SetActive(false);
        auto& rtf = static_cast<Engine::RectTransform&>(go->transform());
        // With no size of its own, the rectangle matches its anchors exactly, which the corner
        // test relies on.
        rtf.SetSizeDelta({0, 0});
        auto* fitter = go->AddComponent<SafeAreaFitter>();
        fitter->SetIsOuter(outer);
        fitter->SetType(type);
        go->SetActive(true);  // wakes with these settings
        return fitter;
    }
    static Engine::RectTransform& Rect(SafeAreaFitter* f) {
        return static_cast<Engine::RectTransform&>(f->transform());
    }
};

TEST_F(SafeAreaFitterTest, AnchorsFollowTheChosenEdges) {
    // Value 15 sets four edge bits at once; the right inset is 0, so that side stays at 1. For the
    // outer top, the strip runs from 2488 / 2532, about 0.983, up to 1.
    const struct {
        const char* name;
        bool outer;
        Area type;
        Vector2 min, max;
    } cases[] = {
        {"inner vertical", false, Area::Vertical, {0, 34 / H}, {1, (H - 44) / H}},
        {"inner all", false, static_cast<Area>(15), {20 / W, 34 / H}, {1, (H - 44) / H}},
        {"inner none", false, Area::None, {0, 0}, {1, 1}},
        {"outer top", true, Area::Top, {0, (H - 44) / H}, {1, 1}},
        {"outer bottom", true, Area::Bottom, {0, 0}, {1, 34 / H}},
        {"outer left", true, Area::Left, {0, 0}, {20 / W, 1}},
        {"outer vertical spans the safe range", true, Area::Vertical, {0, 34 / H}, {1, (H - 44) / H}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SafeAreaFitter* fitter = MakeFitter(c.outer, c.type);
        EXPECT_NEAR(Rect(fitter).anchorMin().x, c.min.x, 1e-6f);
        EXPECT_NEAR(Rect(fitter).anchorMin().y, c.min.y, 1e-6f);
        EXPECT_NEAR(Rect(fitter).anchorMax().x, c.max.x, 1e-6f);
        EXPECT_NEAR(Rect(fitter).anchorMax().y, c.max.y, 1e-6f);
    }
}

TEST_F(SafeAreaFitterTest, OuterTopCoversExactlyTheNotch) {
    SafeAreaFitter* fitter = MakeFitter(true, Area::Top);
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right, so the strip runs from
    // 2488 to 2532 over the full width.
    const auto corners = Rect(fitter).GetWorldCorners();
    EXPECT_NEAR(corners[0].y, H - 44, 0.01f);
    EXPECT_NEAR(corners[1].y, H, 0.01f);
    EXPECT_NEAR(corners[0].x, 0, 0.01f);
    EXPECT_NEAR(corners[2].x, W, 0.01f);
}

TEST_F(SafeAreaFitterTest, FollowsAChangedSafeArea) {
    SafeAreaFitter* fitter = MakeFitter(false, Area::Top);
    Engine::Screen::SetSafeAreaInsets(0, 0, 0, 100);
    // The fitter notices the new insets by itself within one frame; the anchor moves to 2432 /
    // 2532.
    Frames(1);
    EXPECT_NEAR(Rect(fitter).anchorMax().y, (H - 100) / H, 1e-6f);
}

}  // namespace
