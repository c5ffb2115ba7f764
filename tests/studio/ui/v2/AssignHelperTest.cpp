/*
 * Mounts and unmounts views through static functions that share one slot for the current view.
 * Each test starts with the slot empty.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "studio/ui/v2/AssignHelper.h"
#include "studio/ui/v2/UIBase.h"
#include "tests/studio/ui/UIKitFixture.h"

using Quillfern::UIv2::AssignHelper;
using Quillfern::UIv2::UIBase;

namespace {

class AssignHelperTest : public UIKitFixture {};

TEST_F(AssignHelperTest, MountsOneViewAtATime) {
    auto* first = Engine::GameObject::CreateUI("First")->AddComponent<UIBase>();
    auto* second = Engine::GameObject::CreateUI("Second")->AddComponent<UIBase>();
    EXPECT_TRUE(AssignHelper::MountUI(first));
    EXPECT_EQ(AssignHelper::MountedScript(), first);
    // Mounting over a mounted view succeeds and replaces it; no unmount is needed in between.
    EXPECT_TRUE(AssignHelper::MountUI(second));
    // Unmounting works just for the view that holds the slot, so a late call from a replaced view
    // can't clear its successor.
    AssignHelper::UnmountUI(first);  // not the mounted one
    EXPECT_EQ(AssignHelper::MountedScript(), second);
    AssignHelper::UnmountUI(second);
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr);

    EXPECT_TRUE(AssignHelper::MountUI(first));
    // Destroying the mounted view empties the slot too, so no caller gets a pointer to a dead
    // object.
    Engine::Object::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr);
}

TEST_F(AssignHelperTest, MountingNothingFails) {
    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    EXPECT_EQ(errors().size(), 1u);
}

}  // namespace
