/*
 * Tests layer masks and look-ups on a small object tree that the fixture builds anew for each
 * test. The tree holds two objects of the same name at different depths and an inactive branch, so
 * that search order and the handling of inactive objects become visible. Look-ups answer null when
 * nothing fits.
 */
#include "studio/util/HierarchyExtensions.h"

#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

using Engine::GameObject;
using Engine::Transform;

// An empty component that gives FindComponent something to find; only Deep carries it.
class Tag : public Engine::Component {};

// root
//   A
//     X (first)
//     Inactive
//       Deep
//   X (second)
class HierarchyExtensionsTest : public RuntimeFixture {
protected:
    HierarchyExtensionsTest() {
        rt();
        root = &GameObject::Create("root")->transform();
        // Creation order is child order: A must come before the second X, or the depth-first
        // search would meet that one first.
        a = &GameObject::Create("A", root)->transform();
        deepX = &GameObject::Create("X", a)->transform();
        inactive = GameObject::Create("Inactive", a);
        inactive->SetActive(false);
        deep = GameObject::Create("Deep", &inactive->transform());
        deep->AddComponent<Tag>();
        x = &GameObject::Create("X", root)->transform();
    }

    Transform* root;
    Transform* a;
    Transform* deepX;
    GameObject* inactive;
    GameObject* deep;
    Transform* x;
};

TEST_F(HierarchyExtensionsTest, HasLayerTestsOneBitOfTheMask) {
    struct Case {
        int mask, layer;
        bool has;
    };
    // The top bit works although it makes the mask negative. Layers 32 and -1 answer false even
    // for a mask with all bits set, since shifting an int by such an amount is undefined in C++.
    const Case cases[] = {
        {8, 3, true}, {8, 2, false}, {static_cast<int>(0x80000000u), 31, true}, {-1, 32, false}, {-1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << ", layer " << c.layer);
        EXPECT_EQ(HierarchyExtensions::HasLayer(c.mask, c.layer), c.has);
    }
}

TEST_F(HierarchyExtensionsTest, SetLayerWithChildrenReachesInactiveDescendants) {
    HierarchyExtensions::SetLayerWithChildren(a->gameObject(), 9);
    EXPECT_EQ(a->gameObject().layer(), 9);
    EXPECT_EQ(deepX->gameObject().layer(), 9);
    EXPECT_EQ(deep->layer(), 9);
    // The change goes downward only: the parent and the sibling keep layer 0.
    EXPECT_EQ(root->gameObject().layer(), 0);
    EXPECT_EQ(x->gameObject().layer(), 0);
}

TEST_F(HierarchyExtensionsTest, LookUpsByNameAndPath) {
    // Looking at direct children skips the X inside A, so the answer is the shallower one.
    EXPECT_EQ(HierarchyExtensions::GetChildWith(*root, "X"), x);
    EXPECT_EQ(HierarchyExtensions::GetChildWith(*root, "Deep"), nullptr);  // direct children only

    EXPECT_EQ(HierarchyExtensions::FindRecursive(*root, "X"), deepX);  // depth first, in child order
    EXPECT_EQ(HierarchyExtensions::FindRecursive(*root, "Deep"), &deep->transform());
    // The starting object is not a candidate for its own search.
    EXPECT_EQ(HierarchyExtensions::FindRecursive(*root, "root"), nullptr);

    EXPECT_EQ(HierarchyExtensions::FindComponent<Tag>(*root, "A/Inactive/Deep"), deep->GetComponent<Tag>());
    // An object that exists without the component and a path that leads nowhere both give null, so
    // a caller can't tell them apart.
    EXPECT_EQ(HierarchyExtensions::FindComponent<Tag>(*root, "A/Inactive"), nullptr);
    EXPECT_EQ(HierarchyExtensions::FindComponent<Tag>(*root, "A/Missing"), nullptr);
}

}  // namespace
}  // namespace Quillfern::Util
