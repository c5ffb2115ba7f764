// UnitController: creates the playable slime from the global settings' template (once per scene)
// and switches the joypad that steers it on and off for the game states.
//
//   Unit* unit = unitCon->CreateTargetUnit();
//   unit->Init(level, settings.ScaleUpValueList(), settings.LevelUpNeedExpList());
//   unitCon->InitJoyPad();
//   unitCon->UsedJoyPad(true);                   // play: steering on
#pragma once

#include "engine/core/Ref.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame {

class JoyPad;
class Unit;

class UnitController : public Quillfern::Util::BehaviourBase {
public:
    Unit* PlayableUnit() const;
    Ingame::JoyPad* JoyPad() const;

    // The clone of the template; nullptr (logged) when a playable unit exists already or the
    // template is missing.
    Unit* CreateTargetUnit();
    // Hands the playable unit to the joypad (logged when there is none).
    void InitJoyPad();
    // Steering on or off; off also stops the unit.
    void UsedJoyPad(bool isOn);
    // Switches off the joypad's object and this controller's own.
    void Deactive();

    template <class A>
    void Serialize(A& a) {
        a.Field("_joyPad", _joyPad);
    }

private:
    Engine::Ref<Ingame::JoyPad> _joyPad;
    Engine::Ref<Unit> _playableUnit;
};

}  // namespace Slime::Ingame
