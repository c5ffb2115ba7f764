/*
 * Shows and hides one canvas group with different flags and checks the three values each call
 * leaves behind.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "studio/util/BehaviourExtensions.h"
#include "tests/support/RuntimeFixture.h"

using Quillfern::Util::BehaviourExtensions;

namespace {

class BehaviourExtensionsTest : public RuntimeFixture {};

TEST_F(BehaviourExtensionsTest, ShowAndHideSetAlphaThenTheTwoFlags) {
    // Starts the engine before the first object is created; this fixture does not do it in a
    // SetUp.
    rt();
    auto* group = Engine::GameObject::CreateUI("Panel")->AddComponent<Engine::CanvasGroup>();
    // Alpha follows the call, 1 for Show and 0 for Hide, while both flags are taken as passed: the
    // last case hides the group yet leaves it blocking and interactable.
    const struct {
        bool show, blocks, interactable;
        float alpha;
    } cases[] = {{false, false, false, 0}, {true, true, false, 1}, {true, false, true, 1}, {false, true, true, 0}};
    for (const auto& c : cases) {
        if (c.show)
            BehaviourExtensions::Show(group, c.blocks, c.interactable);
        else
            BehaviourExtensions::Hide(group, c.blocks, c.interactable);
        EXPECT_FLOAT_EQ(group->alpha(), c.alpha);
        EXPECT_EQ(group->blocksRaycasts(), c.blocks);
        EXPECT_EQ(group->interactable(), c.interactable);
    }
    // A null group is accepted; the check is that the call returns.
    BehaviourExtensions::Hide(nullptr, false, false);
}

}  // namespace
