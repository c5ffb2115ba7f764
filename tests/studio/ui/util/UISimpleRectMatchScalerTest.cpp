/*
 * Puts rectangles of several sizes under the canvas and checks the uniform scale the component
 * gives them after one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "studio/ui/util/UISimpleRectMatchScaler.h"
#include "tests/studio/ui/UIKitFixture.h"

using Mode = Quillfern::UI::Util::UISimpleRectMatchScaler::EMatchMode;
using Quillfern::UI::Util::UISimpleRectMatchScaler;

namespace {

class UISimpleRectMatchScalerTest : public UIKitFixture {};

TEST_F(UISimpleRectMatchScalerTest, ScalesToTheParentByMode) {
    // Width gives 720 / 100 = 7.2 and Height 1280 / 200 = 6.4. Expand compares the gaps in units,
    // not the ratios: 620 against 1080 picks the width, while 20 against -120 picks the height,
    // 1280 / 1400.
    const struct {
        Mode mode;
        Engine::Vector2 size;
        float scale;
    } cases[] = {
        {Mode::Width, {100, 200}, 7.2f},  // parent 720 x 1280
        {Mode::Height, {100, 200}, 6.4f},
        {Mode::Expand, {100, 200}, 7.2f},  // width lacks less: match the width
        {Mode::Expand, {700, 1400}, 1280.0f / 1400.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Engine::GameObject* go = Engine::GameObject::CreateUI("Scaled", &canvas->transform());
        static_cast<Engine::RectTransform&>(go->transform()).SetSizeDelta(c.size);
        go->AddComponent<UISimpleRectMatchScaler>()->SetMatchMode(c.mode);
        Frames(1);
        EXPECT_NEAR(go->transform().localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(go->transform().localScale().y, c.scale, 1e-4f);
        // Removed at once, so that each case has the canvas to itself.
        Engine::Object::DestroyImmediate(go);
    }
}

TEST_F(UISimpleRectMatchScalerTest, WithoutAParentRectangleItLogsTheObject) {
    // No parent is passed, so there is no rectangle to match; the error names the object so it can
    // be found.
    Engine::GameObject::CreateUI("Orphan")->AddComponent<UISimpleRectMatchScaler>();
    Frames(1);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Orphan"), std::string::npos);
}

}  // namespace
