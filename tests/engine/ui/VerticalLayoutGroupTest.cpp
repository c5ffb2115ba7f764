/*
 * Checks the boxes that a vertical layout gives its children, and the fitting of a parent to its
 * content. The parameterised test builds one column per entry of kCases, lays it out with a direct
 * Rebuild and compares two children with boxes measured from the column's upper-left corner. The
 * fitter test builds a column and a row under a canvas instead and leaves the layout to the frame.
 * Both start the engine with rt() before they create objects.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestKit.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;
using namespace UITestKit;

namespace {
struct Box {
    float left, top, width, height;  // from the group's upper-left corner, y down
};

// The boxes follow from the inner area, which is the group less its padding. For
// ControlledAndExpandedShareTheLength that is 180 x 280: the preferred heights 60 and 40 with
// spacing 5 use 105, and the 175 left over is split evenly. A gets 60 + 87.5 = 147.5, B gets 40 +
// 87.5 = 127.5 and starts at 10 + 147.5 + 5 = 162.5.
struct LayoutCase {
    const char* name;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    TextAnchor alignment;
    float groupHeight;
    // In the 60-high group, 35 remains after padding and spacing. The minimums take 20 + 0, and
    // the other 15 goes 15 / 80 of the way to the preferred heights: A is 20 + 40 * 0.1875 = 27.5
    // and B is 40 * 0.1875 = 7.5.
    Box a, b;
    // CTest names each case by what this prints in place of its index.
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

// A column 200 wide with padding 10 and spacing 5 over A (own 50 x 40; min height 20, preferred
// 80 x 60) and B (own 70 x 30; preferred 100 x 40, flexible height 1).
const LayoutCase kCases[] = {
    {"OwnSizesPackedAtTheTop", false, false, false, false, TextAnchor::UpperLeft, 300, {10, 10, 50, 40}, {10, 55, 70, 30}},
    {"OwnSizesCentred", false, false, false, false, TextAnchor::MiddleCenter, 300, {75, 112.5f, 50, 40},
     {65, 157.5f, 70, 30}},
    {"ControlledTakesPreferredAndFlexibleTakesTheRest", true, true, false, false, TextAnchor::UpperLeft, 300,
     {10, 10, 80, 60}, {10, 75, 100, 215}},
    {"ControlledAndExpandedShareTheLength", true, true, true, true, TextAnchor::UpperLeft, 300, {10, 10, 180, 147.5f},
     {10, 162.5f, 180, 127.5f}},
    {"ExpandedCellsKeepOwnSizesAtTheirTop", false, false, true, true, TextAnchor::UpperLeft, 300, {10, 10, 50, 40},
     {10, 157.5f, 70, 30}},
    {"ExpandedCellsAlignOwnSizesInside", false, false, true, true, TextAnchor::LowerRight, 300, {140, 112.5f, 50, 40},
     {120, 260, 70, 30}},
    {"TooLittleRoomShrinksFromPreferredTowardsMinimum", true, true, false, false, TextAnchor::UpperLeft, 60,
     {10, 10, 80, 27.5f}, {10, 42.5f, 100, 7.5f}},
};
}  // namespace

class VerticalLayoutGroupTest : public RuntimeFixture, public ::testing::WithParamInterface<LayoutCase> {
protected:
    static RectTransform& Child(GameObject* parent, const char* name, Vector2 size) {
        auto& rt = static_cast<RectTransform&>(GameObject::CreateUI(name, &parent->transform())->transform());
        rt.SetSizeDelta(size);
        return rt;
    }
    // World y grows upwards and Box.top downwards, so the top is the group's corner minus the
    // child's. Corners 0, 1 and 2 are lower-left, upper-left and upper-right.
    static Box BoxOf(const RectTransform& rt, const RectTransform& group) {
        const auto c = rt.GetWorldCorners(), g = group.GetWorldCorners();
        return {c[0].x - g[1].x, g[1].y - c[1].y, c[2].x - c[0].x, c[1].y - c[0].y};
    }
};

TEST_P(VerticalLayoutGroupTest, SizesAndPlacesChildren) {
    const LayoutCase& c = GetParam();
    rt();
    GameObject* column = GameObject::CreateUI("Column");
    auto& self = static_cast<RectTransform&>(column->transform());
    self.SetSizeDelta({200, c.groupHeight});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->SetPadding(10, 10, 10, 10);
    group->SetSpacing(5);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.controlWidth);
    group->SetChildControlHeight(c.controlHeight);
    group->SetChildForceExpandWidth(c.expandWidth);
    group->SetChildForceExpandHeight(c.expandHeight);
    RectTransform& a = Child(column, "A", {50, 40});
    auto* ea = a.gameObject().AddComponent<LayoutElement>();
    ea->SetMinHeight(20);
    ea->SetPreferredWidth(80);
    ea->SetPreferredHeight(60);
    RectTransform& b = Child(column, "B", {70, 30});
    // B sets no minimum height, which lets it shrink to 7.5 in the case with too little room,
    // while A stays above its 20.
    auto* eb = b.gameObject().AddComponent<LayoutElement>();
    eb->SetPreferredWidth(100);
    eb->SetPreferredHeight(40);
    eb->SetFlexibleHeight(1);
    // Were this child counted, its 500 x 500 and one more spacing would upset the boxes expected
    // for A and B.
    Child(column, "Ignored", {500, 500}).gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    group->Rebuild();
    for (const auto& [rect, want] : {std::pair{&a, c.a}, std::pair{&b, c.b}}) {
        const Box got = BoxOf(*rect, self);
        SCOPED_TRACE(rect->gameObject().name());
        EXPECT_NEAR(got.left, want.left, 1e-3f);
        EXPECT_NEAR(got.top, want.top, 1e-3f);
        EXPECT_NEAR(got.width, want.width, 1e-3f);
        EXPECT_NEAR(got.height, want.height, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalLayoutGroupTest, ::testing::ValuesIn(kCases));

class ContentSizeFitterTest : public RuntimeFixture {};

TEST_F(ContentSizeFitterTest, CanvasLayoutGrowsAListAndALabelToTheirContent) {
    rt();
    Canvas* canvas = MakeCanvas();
    // A scroll list's content: stretched across, as tall as its rows.
    GameObject* content = GameObject::CreateUI("Content", &canvas->transform());
    auto& list = static_cast<RectTransform&>(content->transform());
    // Anchored along the parent's top edge with a zero size delta, the list takes the canvas width
    // of 720. The pivot on its top edge makes a change of height move the lower edge only.
    list.SetAnchorMin({0, 1});
    list.SetAnchorMax({1, 1});
    list.SetPivot({0.5f, 1});
    list.SetSizeDelta({0, 0});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->SetPadding(0, 0, 4, 4);
    column->SetSpacing(2);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    // Only the height is fitted; the width stays with the anchors.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        GameObject::CreateUI("Row", &content->transform())->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    // An inactive child must add neither height nor a spacing, or the list would come out taller
    // than 162.
    GameObject::CreateUI("Hidden", &content->transform())->SetActive(false);

    // A currency counter: as wide as its number.
    GameObject* counter = GameObject::CreateUI("Counter", &canvas->transform());
    auto* row = counter->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding(8, 8, 0, 0);
    row->SetChildControlWidth(true);
    counter->AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
    auto* amount = GameObject::CreateUI("Amount", &counter->transform())->AddComponent<Text>();
    amount->SetFontSize(30);
    amount->SetText("12,345");

    Frames(1);
    EXPECT_NEAR(list.rect().height, 4 + 3 * 50 + 2 * 2 + 4, 1e-3f);
    EXPECT_NEAR(list.rect().width, 720, 1e-3f);
    // Index 2 is the last of the three rows; the hidden child sits behind it at index 3.
    const auto* last = static_cast<const RectTransform*>(&content->transform().GetChild(2));
    EXPECT_NEAR(last->rect().width, 720, 1e-3f);
    // From the list's top to the last row's bottom is 158, which leaves the lower padding of 4 out
    // of the full 162.
    EXPECT_NEAR(list.GetWorldCorners()[1].y - last->GetWorldCorners()[0].y, 4 + 3 * 50 + 2 * 2, 1e-3f);
    const float width = static_cast<const RectTransform&>(counter->transform()).rect().width;
    EXPECT_NEAR(width, amount->preferredWidth() + 16, 1e-3f);
    // Guards against a text measured as nearly nothing, for which the comparison above would still
    // hold.
    EXPECT_GT(amount->preferredWidth(), 60);

    // The width must follow a change of text by the next frame, without a call to Rebuild.
    amount->SetText("1");
    Frames(1);
    EXPECT_NEAR(static_cast<const RectTransform&>(counter->transform()).rect().width, amount->preferredWidth() + 16,
                1e-3f);
}
