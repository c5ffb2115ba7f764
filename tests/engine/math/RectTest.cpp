/*
 * Checks that a rectangle is its minimum corner plus a size, and that its minimum edges belong to
 * it while its maximum edges do not. The first three tests read constant rectangles and try tables
 * of points and neighbours. The last one changes a single rectangle step by step, so its
 * expectations depend on the order of the setter calls.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RectTest, CornersCentreAndSize) {
    // Size is maximum minus minimum: 4 - (-2) = 6 wide and 5 - 1 = 4 high.
    const Rect rect = Rect::MinMaxRect(-2.0f, 1.0f, 4.0f, 5.0f);
    EXPECT_EQ(rect, Rect(-2.0f, 1.0f, 6.0f, 4.0f));
    EXPECT_EQ(rect, Rect(Vector2(-2.0f, 1.0f), Vector2(6.0f, 4.0f)));
    EXPECT_EQ(rect.min(), Vector2(-2.0f, 1.0f));
    EXPECT_EQ(rect.max(), Vector2(4.0f, 5.0f));
    EXPECT_EQ(rect.center(), Vector2(1.0f, 3.0f));
    EXPECT_EQ(rect.size(), Vector2(6.0f, 4.0f));
    EXPECT_EQ(rect.position(), rect.min());
    EXPECT_EQ(Rect::zero(), Rect(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    const Rect rect(0.0f, 0.0f, 10.0f, 5.0f);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{5.0f, 2.5f}, true},  {{0.0f, 0.0f}, true},   {{0.0f, 4.999f}, true}, {{10.0f, 2.0f}, false},
        {{3.0f, 5.0f}, false}, {{-0.001f, 1.0f}, false}, {{11.0f, 6.0f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point;
    }
}

TEST(RectTest, OverlapsExcludesSharedEdges) {
    const Rect rect(0.0f, 0.0f, 10.0f, 10.0f);
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {
        {{5.0f, 5.0f, 10.0f, 10.0f}, true},  {{2.0f, 2.0f, 1.0f, 1.0f}, true},    {{-5.0f, -5.0f, 20.0f, 20.0f}, true},
        {{10.0f, 0.0f, 5.0f, 5.0f}, false},  {{0.0f, -3.0f, 5.0f, 3.0f}, false},  {{20.0f, 20.0f, 1.0f, 1.0f}, false},
        {{9.99f, 9.99f, 1.0f, 1.0f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.Overlaps(c.other), c.overlaps) << c.other;
        // Asked both ways round, since overlapping has to be symmetric.
        EXPECT_EQ(c.other.Overlaps(rect), c.overlaps) << c.other;
    }
}

TEST(RectTest, EdgeSettersKeepTheOppositeEdge) {
    Rect rect(0.0f, 0.0f, 10.0f, 10.0f);
    rect.SetXMin(2.0f);
    rect.SetYMax(4.0f);
    EXPECT_EQ(rect, Rect::MinMaxRect(2.0f, 0.0f, 10.0f, 4.0f));
    rect.SetMin({-1.0f, -1.0f});
    EXPECT_EQ(rect, Rect::MinMaxRect(-1.0f, -1.0f, 10.0f, 4.0f));
    // By now the size is 11 by 5, so centring on the origin puts the minimum at (-5.5, -2.5). The
    // centre and position setters move the whole rectangle, where the edge setters resize it.
    rect.SetCenter({0.0f, 0.0f});
    EXPECT_EQ(rect, Rect(-5.5f, -2.5f, 11.0f, 5.0f));
    rect.SetPosition({1.0f, 1.0f});
    EXPECT_EQ(rect.size(), Vector2(11.0f, 5.0f));
}

}  // namespace
}  // namespace Engine
