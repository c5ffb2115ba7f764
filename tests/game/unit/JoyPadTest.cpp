/*
 * Checks the on-screen joystick from scripted pointer input to the velocity of the unit's body.
 * SetUp loads a controller with its pad, creates the unit, connects the two and switches the pad
 * on; the tests then press, move and release the pointer and run frames in between so that the
 * input is handled. They read the frame, knob and guide hand from the scene, and the movement from
 * the rigidbody. Frames here last a sixtieth of a second, which the idle time checks depend on.
 */
#include "game/unit/JoyPad.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/unit/Unit.h"
#include "game/unit/UnitController.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace Slime::Ingame {
namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr float kSpeed = 4;     // TestSlime's move speed
constexpr float kRadius = 100;  // half the frame's width

class JoyPadTest : public PresentationFixture {
protected:
    void SetUp() override {
        // The content is written before the runtime starts, since the pad prefab and the unit both
        // come from it.
        WriteContent();
        rt();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        controller = Spawn<UnitController>("Prefabs/TestJoyPad");
        ASSERT_NE(controller, nullptr);
        pad = controller->JoyPad();
        ASSERT_NE(pad, nullptr);
        frame = pad->transform().Find("Frame");
        stick = pad->transform().Find("Frame/Stick");
        hand = &pad->transform().Find("Hand")->gameObject();
        unit = controller->CreateTargetUnit();
        ASSERT_NE(unit, nullptr);
        body = unit->GetComponent<Engine::Rigidbody>();
        // The unit must exist by now, because InitJoyPad without a playable unit logs an error
        // instead of connecting the pad.
        controller->InitJoyPad();
        controller->UsedJoyPad(true);
    }

    Engine::ScriptedInput& input() { return rt().FindModule<Engine::InputModule>()->Scripted(); }
    Vector3 Velocity() const { return body->velocity(); }
    bool FrameShown() const { return frame->gameObject().activeSelf(); }

    // These point into the running scene and are filled in by SetUp. The fixture does not delete
    // them.
    UnitController* controller = nullptr;
    JoyPad* pad = nullptr;
    Engine::Transform* frame = nullptr;
    Engine::Transform* stick = nullptr;
    Engine::GameObject* hand = nullptr;
    Unit* unit = nullptr;
    Engine::Rigidbody* body = nullptr;
};

// Compares with a tolerance because normalized directions carry rounding errors, and goes on after
// a mismatch so that all three axes are reported.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(JoyPadTest, FrameAppearsUnderTheFingerAndTheKnobFollowsWithinTheRadius) {
    struct Case {
        Vector2 drag;   // from the touch point
        Vector3 knob;   // local, in frame units
        Vector3 velocity;
    };
    const float d = std::sqrt(0.5f);
    // The direction sets the velocity and the distance does not: a drag of 30, 40 is 50 long, half
    // the radius, yet gives the full speed of 4 split 0.6 to 0.8. Up on the screen becomes z in
    // the world. Past the radius the knob stays on the rim, so -250, -250 puts it at about -70.7
    // on both axes.
    const Case cases[] = {
        {{30, 40}, {30, 40, 0}, {0.6f * kSpeed, 0, 0.8f * kSpeed}},                 // inside the frame
        {{600, 0}, {kRadius, 0, 0}, {kSpeed, 0, 0}},                                 // far outside: pinned
        {{0, 900}, {0, kRadius, 0}, {0, 0, kSpeed}},
        {{-250, -250}, {-kRadius * d, -kRadius * d, 0}, {-kSpeed * d, 0, -kSpeed * d}},
    };
    const Vector2 down{300, 500};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drag.x << "," << c.drag.y);
        input().PointerDown(down);
        Frames(1);
        EXPECT_TRUE(pad->IsDragging());
        EXPECT_TRUE(FrameShown());
        EXPECT_FALSE(hand->activeSelf());
        ExpectNear(frame->position(), Vector3(down.x, down.y, 0));

        input().PointerMove(down + c.drag);
        Frames(2);
        ExpectNear(stick->localPosition(), c.knob);
        ExpectNear(Velocity(), c.velocity);

        input().PointerUp(down + c.drag);
        Frames(1);
        EXPECT_FALSE(pad->IsDragging());
        EXPECT_FALSE(FrameShown());
        // Release has to reset both the knob and the velocity, or the next case would start from a
        // moving unit.
        ExpectNear(stick->localPosition(), Vector3::zero());
        ExpectNear(Velocity(), Vector3::zero());
    }
}

TEST_F(JoyPadTest, TheKnobKeepsToTheFrameUnderACanvasScaleFactor) {
    controller->GetComponent<Engine::Canvas>()->SetScaleFactor(2);  // the frame spans 400 pixels
    const Vector2 down{300, 500};
    struct Case {
        Vector2 drag;  // pixels
        Vector3 knob;  // frame units
    };
    // At factor 2, a drag of 60, 80 pixels is 30, 40 frame units. The 600 pixel drag is 300 units
    // and is pinned at 100.
    const Case cases[] = {{{60, 80}, {30, 40, 0}}, {{0, -600}, {0, -kRadius, 0}}};
    for (const Case& c : cases) {
        input().PointerDown(down);
        Frames(1);
        input().PointerMove(down + c.drag);
        Frames(2);
        ExpectNear(stick->localPosition(), c.knob);
        // Positions in the scene are in pixels, so the same knob offset appears doubled there.
        ExpectNear(stick->position() - frame->position(), c.knob * 2);
        input().PointerUp(down + c.drag);
        Frames(1);
    }
}

TEST_F(JoyPadTest, AFingerRestingNearItsTouchPointLeavesTheVelocityAlone) {
    struct Case {
        float offset;
        bool moves;
    };
    // The limit lies between 0.3 and 0.35 pixels.
    const Case cases[] = {{0, false}, {0.3f, false}, {0.35f, true}};
    const Vector2 down{200, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // This velocity is a marker: below the limit the pad must neither steer nor stop the unit,
        // so it has to survive the press and the small move. Above it, the full speed along x
        // replaces it.
        body->SetVelocity({1, 0, 2});
        input().PointerDown(down);
        Frames(1);
        input().PointerMove(down + Vector2(c.offset, 0));
        Frames(3);
        ExpectNear(Velocity(), c.moves ? Vector3(kSpeed, 0, 0) : Vector3(1, 0, 2));
        input().PointerUp(down);
        Frames(1);
    }
}

TEST_F(JoyPadTest, GuideHandShowsBeforeTheFirstTouchAndThreeAndAHalfSecondsAfterRelease) {
    Frames(1);
    EXPECT_TRUE(hand->activeSelf());
    // Ten seconds, far beyond the idle time, show that no timer hides the hand before the first
    // touch.
    Frames(600);
    EXPECT_TRUE(hand->activeSelf());  // no touch yet: always shown

    input().Drag({300, 300}, {300, 450}, 10);
    Frames(3);
    EXPECT_FALSE(hand->activeSelf());
    while (!input().idle()) Frames(1);
    // One more frame lets the pad handle the end of the drag before the idle time is measured.
    Frames(1);
    EXPECT_FALSE(pad->IsDragging());
    Frames(200);  // 3.33 s after release
    EXPECT_FALSE(hand->activeSelf());
    Frames(15);   // 3.58 s
    EXPECT_TRUE(hand->activeSelf());
}

TEST_F(JoyPadTest, SwitchedOffPadHidesEverythingStopsTheUnitAndIgnoresTouches) {
    input().PointerDown({300, 300});
    Frames(1);
    input().PointerMove({300, 600});
    Frames(2);
    // Makes sure the unit is moving, so that the stop below proves something.
    ASSERT_GT(Velocity().z, 0);

    controller->UsedJoyPad(false);
    // Checked before another frame runs: switching off stops the unit within the call.
    ExpectNear(Velocity(), Vector3::zero());
    Frames(1);
    EXPECT_FALSE(FrameShown());
    EXPECT_FALSE(hand->activeSelf());
    // Ends the old touch, so that the next press is a new one made while the pad is off.
    input().PointerUp({300, 600});
    Frames(1);

    input().PointerDown({100, 100});
    Frames(1);
    input().PointerMove({100, 400});
    Frames(2);
    ExpectNear(Velocity(), Vector3::zero());
    EXPECT_FALSE(FrameShown());
    input().PointerUp({100, 400});
    Frames(1);

    controller->UsedJoyPad(true);  // re-armed: the hand waits out the idle time again
    Frames(1);
    EXPECT_FALSE(hand->activeSelf());
    // With the frame before it this makes 216 frames, or 3.6 s, just past the three and a half
    // seconds.
    Frames(215);
    EXPECT_TRUE(hand->activeSelf());
}

}  // namespace
}  // namespace Slime::Ingame
