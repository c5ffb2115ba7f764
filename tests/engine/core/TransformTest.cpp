/*
 * Checks how a transform derives its world pose from its parent and what happens to both when the
 * hierarchy changes. Poses are set through world or local setters and read back through the other
 * side, so the expected numbers follow from the parent's position, rotation and scale. The later
 * tests cover path lookup, refusal of cycles, sibling order and the active state that objects take
 * from their parents.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {
// Rotations go through float quaternions, so a 90° turn is not exact and each axis gets a small
// tolerance. A failure is reported at these lines, not at the caller's.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

class TransformTest : public RuntimeFixture {};

TEST_F(TransformTest, ChildWorldPoseComposesParentPose) {
    rt();
    Transform& parent = GameObject::Create("p")->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("c", &parent)->transform();
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.position(), {12, 0, 0});  // forward of a 90° yaw is +x, scaled by 2
    ExpectNear(child.forward(), {1, 0, 0});
    // The parent maps (0, 1, 0) to world (10, 2, 0). Back in the child's space, its own offset (0,
    // 0, 1) is taken off, which leaves (0, 1, -1).
    ExpectNear(child.InverseTransformPoint(parent.TransformPoint({0, 1, 0})), {0, 1, -1});
    // The child's position was read above, so a cached value exists by now. Moving the parent has
    // to invalidate it.
    parent.SetPosition({0, 0, 0});
    ExpectNear(child.position(), {2, 0, 0});  // the cached world pose follows the parent
}

// The half turn negates x and z. World (1, 2, 3) lies at (-4, 2, 3) from the parent, so it is (4,
// 2, -3) in local terms. In the other direction, local (1, 2, 3) turns into (-1, 2, -3) and lands
// at (4, 2, -3) after adding 5 to x.
TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    rt();
    Transform& parent = GameObject::Create("p")->transform();
    parent.SetPosition({5, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 180, 0));
    Transform& a = GameObject::Create("a")->transform();
    Transform& b = GameObject::Create("b")->transform();
    a.SetPosition({1, 2, 3});
    b.SetPosition({1, 2, 3});

    a.SetParent(&parent, true);
    ExpectNear(a.position(), {1, 2, 3});
    ExpectNear(a.localPosition(), {4, 2, -3});

    b.SetParent(&parent, false);
    ExpectNear(b.localPosition(), {1, 2, 3});
    ExpectNear(b.position(), {4, 2, -3});

    // Detaching with the world pose kept has to undo the parent's turn and offset; b remains as
    // the one child.
    a.SetParent(nullptr, true);
    ExpectNear(a.position(), {1, 2, 3});
    EXPECT_EQ(parent.childCount(), 1u);
}

TEST_F(TransformTest, HierarchyQueriesAndCycleRefusal) {
    rt();
    Transform& root = GameObject::Create("root")->transform();
    Transform& body = GameObject::Create("Body", &root)->transform();
    Transform& mouth = GameObject::Create("Mouth", &body)->transform();
    EXPECT_EQ(root.Find("Body/Mouth"), &mouth);
    EXPECT_EQ(root.Find("Body/Nose"), nullptr);
    EXPECT_TRUE(mouth.IsChildOf(root));
    EXPECT_EQ(&mouth.root(), &root);

    // The root would become a child of its own grandchild. The call is refused with one logged
    // error, and the hierarchy stays as it was.
    root.SetParent(&mouth);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(errors().size(), 1u);

    GameObject::Create("Tail", &root);
    // Tail was added second and so has index 1. Moving it to the front pushes Body from 0 to 1.
    root.GetChild(1).SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0).name(), "Tail");
    EXPECT_EQ(body.GetSiblingIndex(), 1);
}

// An object keeps its own active flag under an inactive parent but does not count as active in the
// hierarchy. As the flag is untouched, leaving that parent makes it active again with no call to
// SetActive.
TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivates) {
    rt();
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->transform().SetParent(&off->transform());
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform().SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}
