/*
 * Checks the on-screen side of the frame meter: Init creates the meter object together with its
 * view, and the view copies the meter's lines into three labels while the meter is visible. Frames
 * have to run after a change before the labels show it. The labels are placed from the top left
 * corner of the screen's safe area.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "studio/QuillfernTypes.h"
#include "studio/util/FrameHelper.h"
#include "studio/util/FrameHelperView.h"
#include "tests/support/RuntimeFixture.h"

using Quillfern::Util::FrameHelper;
using Quillfern::Util::FrameHelperView;

namespace {

class FrameHelperViewTest : public RuntimeFixture {
protected:
    // Type registration goes into the options before the runtime exists, so each test calls rt()
    // itself afterwards.
    FrameHelperViewTest() { _options.typeRegistrars.push_back(&Quillfern::RegisterTypes); }
};

TEST_F(FrameHelperViewTest, TheMeterComesWithItsView) {
    rt();
    // Without a meter there is nothing to attach to. Once Init has run, Attach answers the view
    // already there and adds no second one.
    EXPECT_EQ(FrameHelperView::Attach(), nullptr);
    FrameHelper::Init(false, 0);
    auto* meter = Engine::GameObject::Find("[FrameHelper]");
    ASSERT_NE(meter, nullptr);
    FrameHelperView* view = meter->GetComponent<FrameHelperView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(FrameHelperView::Attach(), view);
}

TEST_F(FrameHelperViewTest, DrawsThreeLinesInTheSafeAreasTopLeftWhileVisible) {
    rt();
    Engine::Screen::SetResolution(1000, 2000);
    Engine::Screen::SetSafeAreaInsets(40, 0, 0, 100);
    FrameHelper::Init(true, 4);
    FrameHelperView* view = FrameHelperView::Attach();
    Frames(2);
    EXPECT_EQ(view->Line(0)->text(), "") << "hidden";

    FrameHelper::SetVisible(true);
    Frames(1);
    // The two frames run while hidden were measured too: 3 * 60 / 4 = 45.
    EXPECT_EQ(view->Line(0)->text(), "45 FPS (AVG)");  // three of four ring slots hold 60
    EXPECT_EQ(view->Line(0)->color(), Engine::Color::yellow());
    // Only the nine-character ending is compared, so the lowest rate itself is left open. A
    // shorter text would make the offset wrap and substr throw.
    EXPECT_EQ(view->Line(1)->text().substr(view->Line(1)->text().size() - 9), "FPS (MIN)");
    EXPECT_EQ(view->Line(1)->color(), Engine::Color::red());
    EXPECT_EQ(view->Line(2)->text(), "60 FPS (MAX)");
    EXPECT_EQ(view->Line(2)->fontSize(), FrameHelperView::FONT_SIZE);

    const struct {
        int line;
        // World y grows upward, so the top inset of 100 and the margin of 15 are subtracted from
        // 2000, giving 1885. Rows are 40 high and 45 apart.
        float top;
    } cases[] = {{0, 2000 - 100 - 15}, {1, 2000 - 100 - 15 - 45}, {2, 2000 - 100 - 15 - 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto corners = view->Line(c.line)->rectTransform()->GetWorldCorners();
        // Corner 1 is the top left, 0 the bottom left and 2 the top right.
        EXPECT_NEAR(corners[1].x, 40 + 15, 0.01f);
        EXPECT_NEAR(corners[1].y, c.top, 0.01f);
        EXPECT_NEAR(corners[2].x - corners[1].x, 100, 0.01f);
        EXPECT_NEAR(corners[1].y - corners[0].y, 40, 0.01f);
    }
}

}  // namespace
