/*
 * Checks that the controller creates a single playable unit, connects it to the joystick and
 * reports misuse through the error log. The order of calls matters: the unit has to be created
 * before InitJoyPad, and a second CreateTargetUnit returns null and leaves the first unit in
 * place. The log texts are compared word for word, so a change of wording in the controller needs
 * a change here.
 */
#include "game/unit/UnitController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/unit/JoyPad.h"
#include "game/unit/Unit.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace Slime::Ingame {
namespace {

class UnitControllerTest : public PresentationFixture {
protected:
    // A bare controller with no prefab behind it, enough for tests that never touch the pad.
    UnitController* Controller() { return Engine::GameObject::Create("UnitCon")->AddComponent<UnitController>(); }
};

TEST_F(UnitControllerTest, CreatesThePlayableUnitOnceAndKeepsTheFirst) {
    WriteContent();
    rt();
    UnitController* controller = Controller();
    Unit* unit = controller->CreateTargetUnit();
    ASSERT_NE(unit, nullptr);
    // The suffix shows that the unit is an instance and not the template itself.
    EXPECT_EQ(unit->gameObject().name(), "TestSlime(Clone)");
    EXPECT_EQ(controller->PlayableUnit(), unit);

    EXPECT_EQ(controller->CreateTargetUnit(), nullptr);
    EXPECT_EQ(controller->PlayableUnit(), unit);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "[UnitController - CreateTargetUnit] 이미 PlayableUnit이 존재합니다.");
}

TEST_F(UnitControllerTest, MissingTemplateOrUnitIsLoggedAndNothingIsMade) {
    WriteContent(false);
    rt();
    UnitController* controller = Controller();
    // Called before any unit exists, so its complaint about the missing unit is the first of the
    // two errors.
    controller->InitJoyPad();
    EXPECT_EQ(controller->CreateTargetUnit(), nullptr);
    EXPECT_EQ(controller->PlayableUnit(), nullptr);
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_EQ(errors()[0], "[UnitController - SetJoyPad] Playable Unit이 할당되지 않았습니다.");
    EXPECT_EQ(errors()[1], "[UnitController - CreateTargetUnit] Origin is null.");
}

TEST_F(UnitControllerTest, TheJoyPadKeepsTheFirstUnitAndDeactiveSwitchesBothOff) {
    WriteContent();
    rt();
    UnitController* controller = Spawn<UnitController>("Prefabs/TestJoyPad");
    ASSERT_NE(controller, nullptr);
    Unit* unit = controller->CreateTargetUnit();
    controller->InitJoyPad();
    Unit* other = Spawn<Unit>("Prefabs/TestSlime");
    // The pad already has its unit from InitJoyPad, so this second Init must not replace it.
    controller->JoyPad()->Init(other);
    EXPECT_EQ(controller->JoyPad()->TargetUnit(), unit);

    controller->Deactive();
    EXPECT_FALSE(controller->JoyPad()->gameObject().activeSelf());
    EXPECT_FALSE(controller->gameObject().activeSelf());
}

}  // namespace
}  // namespace Slime::Ingame
