/*
 * Checks how CanvasGroup settings reach the graphics below them and how animated values are set by
 * property name. The static Effective calls combine the groups from a transform upwards,
 * multiplying alpha and letting one false flag win, until a group that ignores its parents ends
 * the chain.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

class CanvasGroupTest : public RuntimeFixture {};

TEST_F(CanvasGroupTest, NestedGroupsCombineUpToOneThatIgnoresItsParents) {
    rt();
    GameObject* outer = GameObject::CreateUI("Outer");
    GameObject* middle = GameObject::CreateUI("Middle", &outer->transform());
    GameObject* inner = GameObject::CreateUI("Inner", &middle->transform());
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    auto* middleGroup = middle->AddComponent<CanvasGroup>();
    auto* image = inner->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.8f});
    outerGroup->SetAlpha(0.5f);
    middleGroup->SetAlpha(0.5f);
    outerGroup->SetInteractable(false);
    outerGroup->SetBlocksRaycasts(false);

    // Both groups count: 0.5 * 0.5 is 0.25, and the image's own 0.8 brings its final alpha to 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->transform()), 0.25f);
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.2f);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(inner->transform()));
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(inner->transform()));

    middleGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->transform()), 0.5f);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(inner->transform()));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(inner->transform()));

    middleGroup->SetEnabled(false);  // a disabled group counts for nothing, its ignore flag too
    // The alpha is 0.5 whichever of the two groups is left, so the interactable flag is what shows
    // that the outer group counts again.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->transform()), 0.5f);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(inner->transform()));
}

TEST_F(CanvasGroupTest, ClipsFadeGroupsAndImages) {
    rt();
    GameObject* go = GameObject::CreateUI("Panel");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = go->AddComponent<Image>();
    EXPECT_TRUE(group->SetAnimatedFloat("alpha", 1.5f));
    EXPECT_FLOAT_EQ(group->alpha(), 1);  // clamped
    EXPECT_TRUE(group->SetAnimatedFloat("alpha", 0.3f));
    EXPECT_TRUE(image->SetAnimatedFloat("color.g", 0.5f));
    EXPECT_TRUE(image->SetAnimatedFloat("fillAmount", 0.25f));
    // The group has no colour channel, so the name is refused with false instead of being silently
    // accepted.
    EXPECT_FALSE(group->SetAnimatedFloat("color.r", 0));
    EXPECT_FLOAT_EQ(image->EffectiveColor().g, 0.5f);
    EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.3f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
}
