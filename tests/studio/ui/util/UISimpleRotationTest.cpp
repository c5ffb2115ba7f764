/*
 * Spins an object at a set speed for some frames and checks that the component's own angle and the
 * transform's z rotation agree.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "studio/ui/util/UISimpleRotation.h"
#include "tests/studio/ui/UIKitFixture.h"

using Quillfern::UI::Util::UISimpleRotation;

namespace {

class UISimpleRotationTest : public UIKitFixture {};

TEST_F(UISimpleRotationTest, TurnsAtItsSpeedWithinAFullTurn) {
    // Degrees per second at 60 frames a second, wrapped into a full turn: -10 * 1 s = -10 becomes
    // 350, 90 * 0.5 s = 45, and 720 * 0.75 s = 540 becomes 180.
    const struct {
        float speed;
        int frames;
        float angle;
    } cases[] = {{-10, 60, 350}, {90, 30, 45}, {720, 45, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        auto* spinner = Engine::GameObject::CreateUI("Spinner", &canvas->transform())->AddComponent<UISimpleRotation>();
        spinner->SetRotationSpeed(c.speed);
        Frames(c.frames);
        EXPECT_NEAR(spinner->Angle(), c.angle, 0.05f);
        EXPECT_NEAR(spinner->transform().localEulerAngles().z, c.angle, 0.05f);
        Engine::Object::DestroyImmediate(&spinner->gameObject());
    }
}

}  // namespace
