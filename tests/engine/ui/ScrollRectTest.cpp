/*
 * Scripted pointer drags and direct setters move a tall list inside a small viewport, and the
 * tests read the result from the content's anchored position. The viewport is 200 high and the
 * content 1000, which leaves 800 pixels of travel. Position y is 0 with the top of the list in
 * view and 800 at the bottom, while the normalized position runs the other way, from 1 to 0. A
 * drag is queued first and takes effect only as frames run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UITestKit.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;
using namespace UITestKit;

class ScrollRectTest : public RuntimeFixture {
protected:
    // A 200 x 200 viewport at the screen's corner scrolling a 1000-tall list from its top.
    void SetUp() override {
        rt();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas();
        Image* view = MakeImage("View", canvas->transform(), 0, 0, 200, 200);
        view->gameObject().AddComponent<RectMask2D>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content = &static_cast<RectTransform&>(GameObject::CreateUI("Content", &view->transform())->transform());
        // Anchors and pivot on the viewport's top edge make anchoredPosition.y the distance
        // scrolled, and a size delta of 0 across keeps the content as wide as the view.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(content);
        // Added last, so values holds nothing from the setup itself.
        scroll->onValueChanged.Add([this](Vector2 v) { values.push_back(v); });
    }
    ScriptedInput& input() { return rt().FindModule<InputModule>()->Scripted(); }
    void RunUntilIdle() {
        while (!input().idle()) Frames(1);
        // One more frame runs after the queue reports idle, so a drag with inertia has already
        // coasted a little when this returns.
        Frames(1);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> values;
};

TEST_F(ScrollRectTest, DragScrollsAndInertiaCarriesOnUntilItStops) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    input().Drag({100, 40}, {100, 140}, 5);
    RunUntilIdle();
    const float released = content->anchoredPosition().y;
    // 80 pixels dragged (the first 20 crossed the drag threshold), then a frame or two of inertia.
    EXPECT_GT(released, 80);
    EXPECT_LT(released, 120);
    EXPECT_FALSE(scroll->dragging());
    EXPECT_GT(scroll->velocity().y, 0);
    // Enough frames for the velocity to come to rest at zero, not merely to shrink.
    Frames(300);
    EXPECT_GT(content->anchoredPosition().y, released + 50);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    EXPECT_EQ(content->anchoredPosition().x, 0);  // not a horizontal scroll
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back().y, 1 - content->anchoredPosition().y / 800, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentSnapsBackAndClampedContentStops) {
    // The list already stands at its top, so this pull goes past the limit and y turns negative.
    input().Drag({100, 150}, {100, 50}, 5);  // pulls the top of the list down into view
    RunUntilIdle();
    const float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -80);  // rubber band: less than the pointer moved
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    scroll->SetMovementType(MovementType::Clamped);
    input().Drag({100, 150}, {100, 50}, 5);
    RunUntilIdle();
    // The tolerance is far tighter than the 0.5 allowed after the elastic spring, since clamped
    // content has no stretch to recover from.
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);
    scroll->SetNormalizedPosition({0, 0.25f});
    // A quarter up from the bottom is (1 - 0.25) * 800 = 600.
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4f);
    // Each of the two setters must notify exactly once, without a frame being run.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[1].y, 0.25f, 1e-4f);
}
