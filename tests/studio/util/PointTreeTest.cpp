/*
 * Checks where a quadtree of points stores its entries and which one a nearest-point query finds.
 * Trees here are built from a centre, a size and a depth, and most checks go through `Nearby`,
 * which turns the found object, or the lack of one, into text. The query points are chosen so that
 * a search of the whole area would often give another answer than a search of one cell, which pins
 * down the cell borders as well as the distances.
 */
#include "studio/util/PointTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util::Quadtree {
namespace {

// Objects told apart by their id only, so two of them can share a hash code.
struct Tagged {
    int id = 0;
    std::string name;
};

}  // namespace
}  // namespace Quillfern::Util::Quadtree

template <>
struct std::hash<Quillfern::Util::Quadtree::Tagged> {
    // Leaves the name out, so `{1, "first"}` and `{1, "second"}` are one object to the tree.
    size_t operator()(const Quillfern::Util::Quadtree::Tagged& t) const noexcept { return std::hash<int>{}(t.id); }
};

namespace Quillfern::Util::Quadtree {
namespace {

using Engine::Vector2;

class PointTreeTest : public RuntimeFixture {
protected:
    void SetUp() override { rt(); }

    // What a query finds, "-" for nothing.
    template <class T>
    static std::string Nearby(const PointTree<T>& tree, Vector2 pos) {
        T found{};
        if (!tree.TryGetNearby(pos, found)) return "-";
        if constexpr (std::is_same_v<T, Tagged>)
            return found.name;
        else
            return std::to_string(found);
    }
};

TEST_F(PointTreeTest, DepthOneIsASingleCellHoldingEveryPoint) {
    PointTree<int> tree(Vector2::zero(), {10, 10}, 1);
    tree.Add(1, {-5, -5});
    tree.Add(2, {5, 5});
    tree.Add(3, {4, -4});

    EXPECT_EQ(Nearby(tree, {-4, -4}), "1");
    EXPECT_EQ(Nearby(tree, {4, 4}), "2");
    EXPECT_EQ(Nearby(tree, {3, -5}), "3");
}

TEST_F(PointTreeTest, AQueryOnlySearchesTheFirstCellContainingThePoint) {
    PointTree<int> tree(Vector2::zero(), {10, 10}, 2);
    tree.Add(1, {-4, -4});      // lower left
    tree.Add(2, {0.1f, 0.1f});  // upper right, closest to the centre
    // x = 0 lies on the border of both upper quarters, and the left one takes the point.
    tree.Add(3, {0, 3});        // on the upper edge between left and right: upper left

    struct Case {
        Vector2 query;
        const char* found;
    };
    // From (0.5, 3) point 3 is just 0.5 away and point 2 about 2.9, yet 2 is found because 3 is
    // stored in the other quarter. The lower right quarter is empty, so (3, -3) finds nothing even
    // though its neighbours hold points.
    for (const Case& c : {Case{{0, 0}, "1"}, Case{{4, 4}, "2"}, Case{{0.5f, 3}, "2"}, Case{{-1, 3}, "3"},
                          Case{{3, -3}, "-"}})
        EXPECT_EQ(Nearby(tree, c.query), c.found) << c.query;
}

TEST_F(PointTreeTest, EachLevelHalvesTheCells) {
    PointTree<int> tree(Vector2::zero(), {8, 8}, 3);
    // At depth 3 the 8 wide area has cells 2 wide: -3.5 and -2.5 share the one from -4 to -2,
    // while -1.5 falls in the next.
    tree.Add(1, {-3.5f, -3.5f});

    EXPECT_EQ(Nearby(tree, {-2.5f, -2.5f}), "1");
    EXPECT_EQ(Nearby(tree, {-1.5f, -1.5f}), "-") << "a neighbouring cell of the same quarter";
}

TEST_F(PointTreeTest, PointsOutsideTheAreaAreRefusedAndLogged) {
    PointTree<int> tree(Vector2::zero(), {10, 10}, 2);

    tree.Add(1, {6, 0});
    tree.Add(2, {5, 5});

    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[Quillfern.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: (6, 0)"}));
    int found = -1;
    EXPECT_FALSE(tree.TryGetNearby({6, 0}, found));
    // A failed query still overwrites the output, here from -1 to the default value.
    EXPECT_EQ(found, 0);
    EXPECT_EQ(Nearby(tree, {4, 4}), "2") << "edges belong to the area";
}

TEST_F(PointTreeTest, ObjectsWithTheSameHashReplaceEachOther) {
    PointTree<Tagged> tree(Vector2::zero(), {10, 10}, 1);
    tree.Add({1, "first"}, {1, 1});
    tree.Add({1, "second"}, {4, 4});
    tree.Add({2, "other"}, {3, 3});

    // "first" would be at distance 0 if it were still stored. Of the rest, (3, 3) is closer to (1,
    // 1) than (4, 4).
    EXPECT_EQ(Nearby(tree, {1, 1}), "other");
    tree.Remove({1, "whatever the name"});
    tree.Remove({7, "never added"});
    EXPECT_EQ(Nearby(tree, {4, 4}), "other");
}

TEST_F(PointTreeTest, TheFirstStoredWinsATie) {
    PointTree<int> tree(Vector2::zero(), {10, 10}, 1);
    tree.Add(7, {1, 0});
    tree.Add(3, {-1, 0});

    EXPECT_EQ(Nearby(tree, {0, 0}), "7");
}

TEST_F(PointTreeTest, RemoveAndClearEmptyTheCells) {
    PointTree<int> tree(Vector2::zero(), {10, 10}, 2);
    tree.Add(1, {-4, -4});
    tree.Add(2, {4, 4});

    tree.Remove(1);
    EXPECT_EQ(Nearby(tree, {-4, -4}), "-");
    EXPECT_EQ(Nearby(tree, {4, 4}), "2");

    tree.Clear();
    EXPECT_EQ(Nearby(tree, {4, 4}), "-");
}

}  // namespace
}  // namespace Quillfern::Util::Quadtree
