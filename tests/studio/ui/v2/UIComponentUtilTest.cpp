/*
 * Builds a small View/Panel/Close tree and looks its parts up by slash-separated path, from an
 * object or from a transform. Lookups that fail return null, and the exact errors they log are
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studio/ui/v2/UIComponentUtil.h"
#include "tests/studio/ui/UIKitFixture.h"

using Quillfern::UIv2::UIComponentUtil;

namespace {

class UIComponentUtilTest : public UIKitFixture {};

TEST_F(UIComponentUtilTest, FindsPartsByPathAndLogsWhatIsMissing) {
    Engine::GameObject* view = Engine::GameObject::CreateUI("View", &canvas->transform());
    Engine::GameObject* panel = Engine::GameObject::CreateUI("Panel", &view->transform());
    auto* close = Engine::GameObject::CreateUI("Close", &panel->transform())->AddComponent<Engine::Image>();

    // The path starts below the root passed in, so View itself is not part of it.
    EXPECT_EQ(UIComponentUtil::FindChild(&view->transform(), "Panel/Close"), &close->transform());
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Image>(view, "Panel/Close"), close);
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Image>(&view->transform(), "Panel/Close"), close);
    // The part exists but has no Text: null without an error, which lets callers probe for
    // optional components.
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Text>(view, "Panel/Close"), nullptr);
    EXPECT_TRUE(errors().empty()) << "a part without the component is not an error";

    EXPECT_EQ(UIComponentUtil::FindChild(nullptr, "Panel"), nullptr);
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Image>(view, "Panel/Open"), nullptr);
    // The cast picks the overload; a bare nullptr would fit both the object and the transform
    // version.
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Image>(static_cast<Engine::GameObject*>(nullptr), "Panel"),
              nullptr);
    // The errors come in call order. FindChild reports a null root as such, while FindComponent
    // reports it as an object not found, with the component type and the path.
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.",
                            "[UIv2.UIComponentUtil.FindComponent<Image>] 오브젝트를 찾지 못했습니다. path: Panel/Open",
                            "[UIv2.UIComponentUtil.FindComponent<Image>] 오브젝트를 찾지 못했습니다. path: Panel",
                        }));
}

}  // namespace
