/*
 * Keeps one reference to the playable slime and one to the joypad, and joins the two.
 * CreateTargetUnit has to run before InitJoyPad, because the pad is given whatever unit is stored
 * at that moment. Each method tests the references it needs on every call, so a missing one is
 * logged or skipped instead of being dereferenced.
 */
#include "game/unit/UnitController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/stage/StageGlobalSettings.h"
#include "game/unit/JoyPad.h"
#include "game/unit/Unit.h"

namespace Slime::Ingame {

Unit* UnitController::PlayableUnit() const { return _playableUnit.get(); }

JoyPad* UnitController::JoyPad() const { return _joyPad.get(); }

Unit* UnitController::CreateTargetUnit() {
    // A second call returns nullptr, not the unit that exists; PlayableUnit gives that one.
    if (_playableUnit) {
        Engine::Debug::LogError("[UnitController - CreateTargetUnit] 이미 PlayableUnit이 존재합니다.");
        return nullptr;
    }
    const Engine::Ref<Unit> origin = Settings::StageGlobalSettings::PlayableUnitOrigin();
    if (!origin) {
        Engine::Debug::LogError("[UnitController - CreateTargetUnit] Origin is null.");
        return nullptr;
    }
    Unit* unit = Engine::Object::Instantiate(*origin);
    _playableUnit = unit;
    return unit;
}

void UnitController::InitJoyPad() {
    Unit* unit = _playableUnit.get();
    if (!unit) {
        Engine::Debug::LogError("[UnitController - SetJoyPad] Playable Unit이 할당되지 않았습니다.");
        return;
    }
    Ingame::JoyPad* pad = _joyPad.get();
    if (!pad) {
        Engine::Debug::LogError("[UnitController - SetJoyPad] JoyPad is null.");
        return;
    }
    pad->Init(unit);
}

void UnitController::UsedJoyPad(bool isOn) {
    if (Ingame::JoyPad* pad = _joyPad.get()) {
        pad->UsedJoyStickEvent(isOn);
        pad->SetIsInteractable(isOn);
    }
    // This runs even without a joypad, so the last steering velocity does not carry the slime on
    // after input ends.
    if (!isOn)
        if (Unit* unit = _playableUnit.get()) unit->StopMove();
}

void UnitController::Deactive() {
    if (Ingame::JoyPad* pad = _joyPad.get()) pad->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace Slime::Ingame
