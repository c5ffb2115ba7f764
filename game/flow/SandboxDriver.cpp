/*
 * Brings a sandbox stage to life in one pass through Start and then reacts to the slime's events.
 * Start stores the settings, the map and the slime as each passes its check, and a failed check
 * ends the method there. Afterwards LevelUp and RefreshReadout run from the slime's callbacks,
 * reading the stored references and copying progress into the current session.
 */
#include "game/flow/SandboxDriver.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/flow/SandboxBot.h"
#include "game/flow/SandboxSession.h"
#include "game/presentation/PlayerTracker.h"
#include "game/presentation/ShadowCalculator.h"
#include "game/presentation/Tracker.h"
#include "game/stage/Stage.h"
#include "game/stage/StageSettings.h"
#include "game/unit/Unit.h"
#include "game/unit/UnitController.h"

namespace Slime::ForSandbox {

using Ingame::PlayerTracker;

ForStage::Stage* SandboxDriver::Map() const { return _map.get(); }
Ingame::Unit* SandboxDriver::PlayableUnit() const { return _unit.get(); }
Settings::StageSettings* SandboxDriver::StageSettings() const { return _settings.get(); }

// Start calls this as its return statement, so nothing after the failed check runs and the session
// is not marked as started.
void SandboxDriver::Fail(const std::string& reason) {
    Engine::Debug::LogError("[SandboxDriver - Start] " + reason);
    Engine::Application::Quit(1);
}

void SandboxDriver::Start() {
    SandboxSession* session = SandboxSession::Current();
    if (!session) return Fail("no sandbox session: start the sandbox with --sandbox STAGE");
    if (!_unitController || !_camera || !_tracker) return Fail("the scene lacks its unit controller, camera or camera rig");

    auto* settings = Engine::Resources::Load<Settings::StageSettings>(SandboxSession::SettingsPath(session->stage));
    if (!settings) return Fail("no stage settings " + SandboxSession::SettingsPath(session->stage));
    _settings = settings;
    settings->Recalculate();
    if (settings->MaxLevel() <= 0) return Fail(session->stage + " has no level ladder");

    const Engine::Ref<Engine::GameObject> mapOrigin = settings->TargetMap();
    if (!mapOrigin) return Fail(session->stage + " names no map");
    Engine::GameObject* mapObject = Engine::Object::Instantiate(*mapOrigin, _mapParent.get());
    auto* map = mapObject ? mapObject->GetComponent<ForStage::Stage>() : nullptr;
    if (!map) return Fail(session->stage + ": the map's root has no Stage");
    _map = map;
    map->Init();

    Ingame::Unit* unit = _unitController->CreateTargetUnit();
    if (!unit) return Fail("the playable slime could not be created");
    _unit = unit;
    // The check on MaxLevel above keeps the bounds in order, which std::clamp requires. With five
    // levels, a start level of 0 becomes 1 and one of 9 becomes 5.
    const int level = std::clamp(settings->StartLevel(), 1, settings->MaxLevel());
    unit->Init(level, settings->ScaleUpValueList(), settings->LevelUpNeedExpList());
    unit->SetMoveSpeed(settings->GetSpeedValue(level));

    // The shadow is optional, unlike the references checked at the top.
    if (_shadowCalculator) {
        _shadowCalculator->SetTarget(unit);
        _shadowCalculator->UpdateShadow(true);
    }
    PlayerTracker::Apply(_camera.get(), _tracker.get(), unit, settings->ScaleUpValueList());
    PlayerTracker::SetTrackingPlayer(true, {});
    _unitController->InitJoyPad();
    _unitController->UsedJoyPad(true);

    // The handler holds a Ref instead of a bare this and tests it, so an event raised after the
    // driver is gone does nothing.
    unit->LevelUpEvent.Add([self = Engine::Ref<SandboxDriver>(this)] {
        if (self) self->LevelUp();
    });
    // Both event arguments are ignored: the readout is read afresh from the slime and the map, not
    // added up from single meals.
    unit->EatToNpcEvent.Add([self = Engine::Ref<SandboxDriver>(this)](Ingame::Prey::PreyBase&, float) {
        if (self) self->RefreshReadout();
    });
    map->Play();
    unit->Play();

    session->started = true;
    // Fills in the level and the totals at once, so the session has them before the first prey is
    // eaten.
    RefreshReadout();
    // The bot comes last because it is handed this driver, whose map and slime must already be in
    // place and playing.
    if (session->bot) gameObject().AddComponent<SandboxBot>()->Init(*this, session->seed);
}

void SandboxDriver::LevelUp() {
    Ingame::Unit* unit = _unit.get();
    if (!unit || !_settings) return;
    const int level = unit->Level();
    unit->SetMoveSpeed(_settings->GetSpeedValue(level));
    unit->UpdateScale(level, true, {});
    PlayerTracker::UpdatePlayerTrackingLevel(level);
    RefreshReadout();
}

// Looks the session up on each call because Open can replace it. Slime and map are tested
// separately, so if one is gone its last figures stay in the session while the other's still
// update.
void SandboxDriver::RefreshReadout() {
    SandboxSession* session = SandboxSession::Current();
    if (!session) return;
    if (const Ingame::Unit* unit = _unit.get()) {
        session->level = unit->Level();
        session->exp = unit->Exp();
    }
    if (const ForStage::Stage* map = _map.get()) {
        session->eaten = map->EatenCount();
        session->total = map->TotalCount();
    }
}

}  // namespace Slime::ForSandbox
