/*
 * Checks where HorizontalLayoutGroup puts the children of one 300 x 100 row as alignment and child
 * order change. Positions are read as world corners straight after an explicit Rebuild(), with no
 * frame run in between.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

class HorizontalLayoutGroupTest : public RuntimeFixture {
protected:
    RectTransform& Child(GameObject* parent, const char* name, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        auto& rt = static_cast<RectTransform&>(GameObject::CreateUI(name, &parent->transform())->transform());
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        return rt;
    }
    static float Left(const RectTransform& rt) { return rt.GetWorldCorners()[0].x; }
    static float Bottom(const RectTransform& rt) { return rt.GetWorldCorners()[0].y; }
};

TEST_F(HorizontalLayoutGroupTest, RowsChildrenWithSpacingPaddingAndAlignment) {
    rt();
    GameObject* row = GameObject::CreateUI("Row");
    static_cast<RectTransform&>(row->transform()).SetSizeDelta({300, 100});  // spans -150..150, -50..50
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetPadding(5, 5, 8, 2);
    RectTransform& a = Child(row, "A", {40, 20});
    RectTransform& b = Child(row, "B", {60, 30}, {0, 1});
    RectTransform& hidden = Child(row, "Hidden", {1000, 10});
    hidden.gameObject().SetActive(false);
    group->Rebuild();
    // Padding 5 + 40 + spacing 10 + 60 + padding 5 makes 120; the inactive child adds neither
    // width nor spacing.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 120);
    EXPECT_NEAR(Left(a), -145, 1e-3f);
    EXPECT_NEAR(Left(b), -95, 1e-3f);
    EXPECT_NEAR(a.GetWorldCorners()[1].y, 42, 1e-3f);  // under the top padding
    EXPECT_NEAR(b.GetWorldCorners()[1].y, 42, 1e-3f);

    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->Rebuild();
    EXPECT_NEAR(Left(a), -60 + 5, 1e-3f);           // the 120-wide row centred in 300
    // Padding of 8 above and 2 below leaves 90 of the 100 units, so the bottom of B is at -50 + 2
    // + 30 = -18.
    EXPECT_NEAR(Bottom(b), -50 + 2 + (90 - 30) / 2.0f, 1e-3f);

    group->SetChildAlignment(TextAnchor::LowerRight);
    b.transform().SetAsFirstSibling();
    group->Rebuild();
    // B now comes first, from 35 to 95, then the gap, then A from 105 to 145, against the right
    // padding.
    EXPECT_NEAR(b.GetWorldCorners()[0].x, 150 - 120 + 5, 1e-3f);
    EXPECT_NEAR(a.GetWorldCorners()[2].x, 145, 1e-3f);
    EXPECT_NEAR(Bottom(a), -48, 1e-3f);
}
