/*
 * These tests pin down the layout arithmetic of RectTransform in world coordinates, with y
 * pointing up. The fixture supplies a 400 x 200 root, spanning -200 to 200 and -100 to 100, and
 * the tests hang children under it, change anchors, pivot, size or scale, and compare the four
 * world corners with values worked out by hand. No test steps a frame between a setter and its
 * check, so a layout change has to be visible at once. The later tests check that sibling moves,
 * clones and JSON prefabs keep the rectangle data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {

// The cast is unchecked, so go must carry a RectTransform, as objects from CreateUI do. Where the
// kind of transform is itself in question, the tests use dynamic_cast instead.
RectTransform& Rt(GameObject* go) { return static_cast<RectTransform&>(go->transform()); }

// Expects the corners in the order bottom-left, top-left, top-right, bottom-right, so index 2
// holds both maxima. Two opposite points describe the whole rectangle because no test here rotates
// anything.
void ExpectCorners(const RectTransform& rt, Vector2 min, Vector2 max) {
    const auto c = rt.GetWorldCorners();
    EXPECT_NEAR(c[0].x, min.x, 1e-3f);
    EXPECT_NEAR(c[0].y, min.y, 1e-3f);
    EXPECT_NEAR(c[1].x, min.x, 1e-3f);
    EXPECT_NEAR(c[1].y, max.y, 1e-3f);
    EXPECT_NEAR(c[2].x, max.x, 1e-3f);
    EXPECT_NEAR(c[2].y, max.y, 1e-3f);
    EXPECT_NEAR(c[3].x, max.x, 1e-3f);
    EXPECT_NEAR(c[3].y, min.y, 1e-3f);
}

// One row of inputs and the world corners they must produce under the 400 x 200 root. The name
// also serves as the child's name and as the trace label on a failure.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 cornerMin, cornerMax;
};

}  // namespace

class RectTransformTest : public RuntimeFixture {
protected:
    // A 400 x 200 root centred on the origin.
    RectTransform& Root() {
        // Called before the first object is created. Tests that need their own content call
        // UseContent before they reach this point.
        rt();
        GameObject* go = GameObject::CreateUI("Root");
        Rt(go).SetSizeDelta({400, 200});
        return Rt(go);
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheCorners) {
    // An axis measures anchor span plus sizeDelta, and its pivot sits at the anchor point plus
    // anchoredPosition. In the first row the pivot lands on (10, 20), so a 100 x 50 box runs from
    // -40 to 60 and from -5 to 45. In the second the anchors span 400 and the delta takes off 20,
    // leaving 380, or -190 to 190.
    const LayoutCase cases[] = {
        {"fixed, centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5}, {60, 45}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90}, {190, 90}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {-195, -95}, {-185, -85}},
        {"top strip, pivot at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {-200, 60}, {200, 90}},
        {"right edge, pivot right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {50, 20}, {150, -10}, {200, 10}},
    };
    RectTransform& root = Root();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = Rt(GameObject::CreateUI(c.name, &root));
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        ExpectCorners(child, c.cornerMin, c.cornerMax);
        // A stretched child's width differs from its sizeDelta: the second row has a delta of -20
        // but a width of 380.
        EXPECT_NEAR(child.rect().width, c.cornerMax.x - c.cornerMin.x, 1e-3f);
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    RectTransform& child = Rt(GameObject::CreateUI("Child", &Root()));
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    child.SetSizeDelta({0, 0});
    // An offset is the distance from an anchor to the matching corner: -200 + 10 = -190 on the
    // left, 200 - 30 = 170 on the right. Setting one must leave the opposite corner where it was.
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    ExpectCorners(child, {-190, -80}, {170, 60});
    EXPECT_NEAR(child.offsetMin().x, 10, 1e-3f);
    EXPECT_NEAR(child.offsetMax().y, -40, 1e-3f);
    // The delta is offsetMax minus offsetMin: -30 - 10 = -40.
    EXPECT_NEAR(child.sizeDelta().x, -40, 1e-3f);

    // The anchors stay stretched over the parent's 400, so a width of 100 has to be stored as 100
    // - 400 = -300.
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(child.rect().width, 100, 1e-3f);
    EXPECT_NEAR(child.sizeDelta().x, -300, 1e-3f);
}

TEST_F(RectTransformTest, NestedChildrenFollowTheirParentsSizeAndScale) {
    RectTransform& root = Root();
    RectTransform& panel = Rt(GameObject::CreateUI("Panel", &root));
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    panel.SetSizeDelta({0, 0});
    RectTransform& badge = Rt(GameObject::CreateUI("Badge", &panel));
    // Anchors and pivot all at (1, 1) pin the badge's top-right corner to the panel's.
    badge.SetAnchorMin({1, 1});
    badge.SetAnchorMax({1, 1});
    badge.SetPivot({1, 1});
    badge.SetSizeDelta({20, 10});
    ExpectCorners(badge, {180, 90}, {200, 100});

    // Only the root is resized. The change has to pass through the stretched panel to reach the
    // badge, whose corner moves to (300, 200).
    root.SetSizeDelta({600, 400});
    ExpectCorners(badge, {280, 190}, {300, 200});

    // Scale applies before the offset: the right edge goes to 300 * 0.5 + 100 = 250 and the left
    // to 280 * 0.5 + 100 = 240.
    root.SetLocalScale({0.5f, 0.5f, 1});
    root.SetAnchoredPosition({100, 50});
    ExpectCorners(badge, {240, 145}, {250, 150});
    // The world position is that of the pivot, here the top-right corner, not the centre.
    EXPECT_NEAR(badge.worldPosition().x, 250, 1e-3f);
    EXPECT_NEAR(badge.worldPosition().y, 150, 1e-3f);
}

TEST_F(RectTransformTest, MovingThroughTheTransformKeepsTheAnchoredPositionInStep) {
    RectTransform& child = Rt(GameObject::CreateUI("Child", &Root()));
    child.SetPosition({30, 40, 0});
    EXPECT_NEAR(child.anchoredPosition().x, 30, 1e-3f);
    EXPECT_NEAR(child.anchoredPosition().y, 40, 1e-3f);
    // Moving the anchors from the root's centre to its corner shifts the reference point by 200,
    // so x becomes 200 + 30 = 230.
    child.SetAnchorMin({1, 1});
    child.SetAnchorMax({1, 1});
    EXPECT_NEAR(child.worldPosition().x, 230, 1e-3f);  // the anchored position is kept
}

TEST_F(RectTransformTest, SiblingOrderAndClonesKeepTheRectTransform) {
    RectTransform& root = Root();
    GameObject* a = GameObject::CreateUI("A", &root);
    GameObject::CreateUI("B", &root);
    Rt(a).SetAnchorMin({0, 0});
    Rt(a).SetSizeDelta({12, 34});
    a->transform().SetAsLastSibling();
    EXPECT_EQ(root.GetChild(1).name(), "A");

    GameObject* clone = Object::Instantiate(*a, &root);
    auto* cloneRect = dynamic_cast<RectTransform*>(&clone->transform());
    ASSERT_NE(cloneRect, nullptr);
    EXPECT_EQ(cloneRect->sizeDelta(), (Vector2{12, 34}));
    EXPECT_EQ(cloneRect->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(dynamic_cast<RectTransform*>(&GameObject::Create("Plain")->transform()), nullptr);
}

TEST_F(RectTransformTest, PrefabsDeclareTheirRectTransform) {
    const auto dir = dataDir() / "content";
    std::filesystem::create_directories(dir / "Prefabs");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // UseContent.
    std::ofstream(dir / "Prefabs" / "Panel.json")
        << R"({"name":"Panel","rectTransform":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[-10,-20]},
              "children":[{"name":"Icon","rectTransform":{"anchorMin":[0,1],"anchorMax":[0,1],"pivot":[0,1],
                           "anchoredPosition":[4,-4],"sizeDelta":[16,16]}},{"name":"Plain"}]})";
    UseContent(dir);
    RectTransform& root = Root();
    GameObject* prefab = Resources::Load<GameObject>("Prefabs/Panel");
    ASSERT_NE(prefab, nullptr);
    GameObject* panel = Object::Instantiate(*prefab, &root);
    auto* icon = dynamic_cast<RectTransform*>(panel->transform().Find("Icon"));
    ASSERT_NE(icon, nullptr);
    // The panel spans -195 to 195 and -90 to 90. The icon hangs from its top-left corner, moved by
    // (4, -4) to (-191, 86), and extends 16 right and down.
    ExpectCorners(*icon, {-191, 70}, {-175, 86});
    // The "Plain" entry has no rectTransform key, so it gets an ordinary transform even under a UI
    // parent.
    EXPECT_EQ(dynamic_cast<RectTransform*>(panel->transform().Find("Plain")), nullptr);
    EXPECT_TRUE(errors().empty());
}
