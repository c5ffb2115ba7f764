/*
 * Tracks a stage from the start of a play to its end, over three kinds of storage. Counters and
 * buff flags go straight to the preference store, upgrade levels go through the stage record, and
 * the scene references and bonus amounts live in the service instance. PlayGame notes the start
 * time, and EndGame turns it into seconds, reports, then moves the account on or counts a failure.
 * The order inside EndGame matters, because the reports read counters that its later steps reset.
 */
#include "game/data/Facade_Stage.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/AbilityType.h"
#include "game/data/Facade_Account.h"
#include "game/data/IStageAnalytics.h"
#include "game/data/SaveDataManager.h"
#include "game/data/StaticsAbility.h"
#include "studio/core/User.h"

namespace Slime::Common::Facade {

using Engine::PlayerPrefs;
using SaveData::SaveData_Stage;
using SaveData::SaveDataManager;

namespace {

// The run-only values: reaching them does not need the stage record.
Facade_Stage& Self() { return Engine::Runtime::Current().Services().Get<Facade_Stage>(); }

// A missing key counts as 0, so the first addition stores the amount itself.
void AddInt(const char* key, std::int32_t amount) { PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + amount); }

}  // namespace

// ---- Preference values ------------------------------------------------------------------------

std::int32_t Facade_Stage::AcceptQuestIndex() { return PlayerPrefs::GetInt(KEY_ACCEPT_QUEST_INDEX, -1); }
void Facade_Stage::SetAcceptQuestIndex(std::int32_t value) { PlayerPrefs::SetInt(KEY_ACCEPT_QUEST_INDEX, value); }
std::int32_t Facade_Stage::TargetQuestIndex() { return PlayerPrefs::GetInt(KEY_TARGET_QUEST_INDEX, -1); }
void Facade_Stage::SetTargetQuestIndex(std::int32_t value) { PlayerPrefs::SetInt(KEY_TARGET_QUEST_INDEX, value); }
std::int32_t Facade_Stage::StageTryCount() { return PlayerPrefs::GetInt(KEY_STAGE_TRY_COUNT, 0); }
void Facade_Stage::SetStageTryCount(std::int32_t value) { PlayerPrefs::SetInt(KEY_STAGE_TRY_COUNT, value); }
std::int32_t Facade_Stage::StageFailedCount() { return PlayerPrefs::GetInt(KEY_STAGE_FAILED_COUNT, 0); }
void Facade_Stage::SetStageFailedCount(std::int32_t value) { PlayerPrefs::SetInt(KEY_STAGE_FAILED_COUNT, value); }
std::int32_t Facade_Stage::TotalStageFailedCount() { return PlayerPrefs::GetInt(KEY_TOTAL_STAGE_FAILED_COUNT, 0); }
void Facade_Stage::SetTotalStageFailedCount(std::int32_t value) {
    PlayerPrefs::SetInt(KEY_TOTAL_STAGE_FAILED_COUNT, value);
}
std::int32_t Facade_Stage::TryPlayTime() { return PlayerPrefs::GetInt(KEY_TRY_PLAY_TIME, 0); }
void Facade_Stage::SetTryPlayTime(std::int32_t value) { PlayerPrefs::SetInt(KEY_TRY_PLAY_TIME, value); }
std::int32_t Facade_Stage::StagePlayTime() { return PlayerPrefs::GetInt(KEY_STAGE_PLAY_TIME, 0); }
void Facade_Stage::SetStagePlayTime(std::int32_t value) { PlayerPrefs::SetInt(KEY_STAGE_PLAY_TIME, value); }
std::int32_t Facade_Stage::TotalStagePlayTime() { return PlayerPrefs::GetInt(KEY_TOTAL_STAGE_PLAY_TIME, 0); }
void Facade_Stage::SetTotalStagePlayTime(std::int32_t value) { PlayerPrefs::SetInt(KEY_TOTAL_STAGE_PLAY_TIME, value); }
std::int32_t Facade_Stage::TryReviveCount() { return PlayerPrefs::GetInt(KEY_TRY_REVIVE_COUNT, 0); }
void Facade_Stage::SetTryReviveCount(std::int32_t value) { PlayerPrefs::SetInt(KEY_TRY_REVIVE_COUNT, value); }
std::int32_t Facade_Stage::StageReviveCount() { return PlayerPrefs::GetInt(KEY_STAGE_REVIVE_COUNT, 0); }
void Facade_Stage::SetStageReviveCount(std::int32_t value) { PlayerPrefs::SetInt(KEY_STAGE_REVIVE_COUNT, value); }
std::int32_t Facade_Stage::TotalStageReviveCount() { return PlayerPrefs::GetInt(KEY_TOTAL_STAGE_REVIVE_COUNT, 0); }
void Facade_Stage::SetTotalStageReviveCount(std::int32_t value) {
    PlayerPrefs::SetInt(KEY_TOTAL_STAGE_REVIVE_COUNT, value);
}
std::int32_t Facade_Stage::TryRVCount() { return PlayerPrefs::GetInt(KEY_TRY_RV_COUNT, 0); }
void Facade_Stage::SetTryRVCount(std::int32_t value) { PlayerPrefs::SetInt(KEY_TRY_RV_COUNT, value); }
std::int32_t Facade_Stage::TryISCount() { return PlayerPrefs::GetInt(KEY_TRY_IS_COUNT, 0); }
void Facade_Stage::SetTryISCount(std::int32_t value) { PlayerPrefs::SetInt(KEY_TRY_IS_COUNT, value); }
std::int32_t Facade_Stage::TotalRVCount() { return PlayerPrefs::GetInt(KEY_TOTAL_RV_COUNT, 0); }
void Facade_Stage::SetTotalRVCount(std::int32_t value) { PlayerPrefs::SetInt(KEY_TOTAL_RV_COUNT, value); }
std::int32_t Facade_Stage::TotalISCount() { return PlayerPrefs::GetInt(KEY_TOTAL_IS_COUNT, 0); }
void Facade_Stage::SetTotalISCount(std::int32_t value) { PlayerPrefs::SetInt(KEY_TOTAL_IS_COUNT, value); }
float Facade_Stage::StageBestLevel() { return PlayerPrefs::GetFloat(KEY_STAGE_BEST_LEVEL, 0.f); }
void Facade_Stage::SetStageBestLevel(float value) { PlayerPrefs::SetFloat(KEY_STAGE_BEST_LEVEL, value); }
bool Facade_Stage::UsedFreeUpgrade() { return PlayerPrefs::GetInt(KEY_USED_FREE_UPGRADE, 0) == 1; }
void Facade_Stage::SetUsedFreeUpgrade(bool value) { PlayerPrefs::SetInt(KEY_USED_FREE_UPGRADE, value ? 1 : 0); }

// ---- Run-only values --------------------------------------------------------------------------

bool Facade_Stage::IsShownIntro() { return Self()._isShownIntro; }
void Facade_Stage::SetIsShownIntro(bool value) { Self()._isShownIntro = value; }
std::int32_t Facade_Stage::BonusGold() { return Self()._bonusGold; }
void Facade_Stage::SetBonusGold(std::int32_t value) { Self()._bonusGold = value; }
std::int32_t Facade_Stage::BonusGem() { return Self()._bonusGem; }
void Facade_Stage::SetBonusGem(std::int32_t value) { Self()._bonusGem = value; }

// The reference is kept as a plain Component, so the interface is recovered by a cross cast. The
// cast of a null pointer is null, which is why callers test the result before using it.
IPlayingUnit* Facade_Stage::PlayingUnit() { return dynamic_cast<IPlayingUnit*>(Self()._playingUnit.get()); }

ITrophyOrbit* Facade_Stage::TrophyOrbit() { return dynamic_cast<ITrophyOrbit*>(Self()._trophyOrbit.get()); }

std::int32_t Facade_Stage::PlayingUnitLevel() {
    const IPlayingUnit* unit = PlayingUnit();
    return unit ? unit->Level() : 0;
}

// The intro flag and the play's start time are left alone here; ClearCache is what resets the
// intro flag.
void Facade_Stage::ClearRuntimeCache() {
    Facade_Stage& self = Self();
    self._playingUnit.Reset();
    self._trophyOrbit.Reset();
    self._bonusGold = 0;
    self._bonusGem = 0;
}

void Facade_Stage::ApplyPlayingUnitComponent(Engine::Component* unit) {
    if (!unit) return;
    Self()._playingUnit = unit;
    // The unit is stored before the orbit is told, so code reached from SetTarget already finds
    // the new unit in the facade.
    if (ITrophyOrbit* orbit = TrophyOrbit()) orbit->SetTarget(unit);
}

bool Facade_Stage::TryPressUnit(std::int32_t presserLevel) {
    IPlayingUnit* unit = PlayingUnit();
    // Equal levels do not press: a unit of level 3 stands against a presser of level 3 and is
    // pressed by one of level 4.
    if (!unit || unit->Level() >= presserLevel) return false;
    unit->Press();
    return true;
}

// Only stores the reference. SetTarget is called when a unit is applied, and that call is what
// ties the orbit to the unit.
void Facade_Stage::ApplyTrophyOrbitComponent(Engine::Component* orbit) {
    if (orbit) Self()._trophyOrbit = orbit;
}

bool Facade_Stage::TryLinkTrophy(Engine::Component* trophy) {
    ITrophyOrbit* orbit = TrophyOrbit();
    return trophy && orbit && orbit->TryLink(trophy);
}

void Facade_Stage::CancelTraceTrophyOrbit() {
    // The orbit itself stays registered, so trophies can still be linked and a later unit can
    // become its target.
    if (ITrophyOrbit* orbit = TrophyOrbit()) orbit->SetTarget(nullptr);
}

// ---- Upgrades ---------------------------------------------------------------------------------

SaveData_Stage* Facade_Stage::Record() { return Instance_()._saveData.get(); }

void Facade_Stage::AddUpgrade(UpgradeType type) {
    SaveData_Stage* record = Record();
    if (!record) return;
    record->AddUpgrade(type);
    record->ReserveSave(1);
}

std::int32_t Facade_Stage::GetUpgradeIndex(UpgradeType type) {
    const SaveData_Stage* record = Record();
    return record ? record->GetUpgradeIndex(type) : 0;
}

float Facade_Stage::GetUpgradeFinalValue(UpgradeType type) {
    // Without a record the index is 0, so the lookup still runs, for index 0. An upgrade kind with
    // no matching ability is looked up as Unknown.
    return Statics::StaticsAbility::GetNearestFinalValue(Statics::ToAbilityType(type), GetUpgradeIndex(type));
}

// ---- Buffs ------------------------------------------------------------------------------------

std::string Facade_Stage::BuffKey(BuffType type) {
    // Unknown is turned away by value, before its name is asked for, so no flag can be stored
    // under it.
    if (type == BuffType::Unknown) return "";
    std::string key(ToString(type));
    // A value without a name would otherwise yield the bare prefix, one key shared by all such
    // values.
    if (key.empty()) return "";
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return KEY_BUFF_PREFIX + key;
}

void Facade_Stage::ActiveBuff(BuffType type) {
    const std::string key = BuffKey(type);
    // An empty key marks a buff that cannot be stored, so nothing is written for it.
    if (!key.empty()) PlayerPrefs::SetInt(key, 1);
}

bool Facade_Stage::IsActivatedBuff(BuffType type) {
    const std::string key = BuffKey(type);
    return !key.empty() && PlayerPrefs::GetInt(key, 0) > 0;
}

void Facade_Stage::ClearBuff() {
    // Flags are set to 0 rather than deleted, which IsActivatedBuff reads the same way as a
    // missing key. A buff left out of EnumValues would keep its flag after the play.
    for (const BuffType type : EnumValues(BuffType{}))
        if (const std::string key = BuffKey(type); !key.empty()) PlayerPrefs::SetInt(key, 0);
}

// ---- A play -----------------------------------------------------------------------------------

void Facade_Stage::PlayGame() {
    // EndGame measures from this moment, so each play needs its own PlayGame call first.
    Self()._playGameAt = Engine::Time::time();
    // No failures stands for the first try: EndGame raises the count on a failure and ClearCache
    // zeroes it on a clear. A retry after a failure therefore sends no second start report.
    if (StageFailedCount() <= 0) {
        IStageAnalytics& analytics = IStageAnalytics::Current();
        analytics.Event_StageStart();
        analytics.Progress_StartStage(Facade_Account::Stage());
    }
}

void Facade_Stage::EndGame(bool isComplete) {
    // Rounded once, so the three play times grow by the same amount: a play from 12.0 to 75.6
    // lasts 63.6 and adds 64 to each.
    const std::int32_t seconds = Engine::Mathf::RoundToInt(Engine::Time::time() - Self()._playGameAt);
    AddInt(KEY_TRY_PLAY_TIME, seconds);
    AddInt(KEY_STAGE_PLAY_TIME, seconds);
    AddInt(KEY_TOTAL_STAGE_PLAY_TIME, seconds);

    IStageAnalytics& analytics = IStageAnalytics::Current();
    // Sent after the time is added and before anything is reset, so a reporter can still read this
    // try's time, revives, ad counts and buffs. The failure counters do not include this try yet.
    analytics.Event_TryEnd(isComplete);

    // Taken before SetStage, so the reports below name the stage just played and not the next one.
    const std::int32_t stage = Facade_Account::Stage();
    if (isComplete) {
        analytics.Funnel_CompleteStage(stage);
        // Two failures followed by a clear give 2 + 1 = 3 tries. This has to come before
        // ClearCache, which sets the failure count to 0.
        analytics.Progress_CompleteStage(stage, StageFailedCount() + 1);
        analytics.Event_StageClear();
        Facade_Account::SetStage(stage + 1);
        ClearCache();
        // The number is read again after the move: clearing stage 1 makes it 2, which equals
        // ADS_INIT_CONDITION_STAGE, and the last ad time becomes the present. Clearing stage 2
        // gives 3 and leaves that time alone.
        if (Facade_Account::Stage() == ADS_INIT_CONDITION_STAGE)
            Quillfern::Core::User::SetLastAdTime(std::chrono::system_clock::now());
    } else {
        // The stage count starts over when the stage is cleared, while the total is untouched by
        // ClearCache, so both are raised here.
        AddInt(KEY_STAGE_FAILED_COUNT, 1);
        AddInt(KEY_TOTAL_STAGE_FAILED_COUNT, 1);
        analytics.Progress_FailedStage(stage);
    }

    // After a failure these are the only resets of the Try values; after a clear ClearCache has
    // already zeroed them and the writes change nothing.
    SetTryPlayTime(0);
    SetTryReviveCount(0);
    SetTryRVCount(0);
    SetTryISCount(0);
    ClearBuff();
}

// The preference resets do not depend on the stage record, so they happen even when Record returns
// nullptr and the upgrade step is skipped.
void Facade_Stage::ClearCache() {
    SetIsShownIntro(false);
    SetAcceptQuestIndex(-1);
    SetTargetQuestIndex(-1);
    SetStageTryCount(0);
    SetStageFailedCount(0);
    SetTryPlayTime(0);
    SetStagePlayTime(0);
    SetTryReviveCount(0);
    SetStageReviveCount(0);
    SetTryRVCount(0);
    SetTryISCount(0);
    SetStageBestLevel(0.f);
    SetUsedFreeUpgrade(false);
    // Saved at once: otherwise a run that ends before the next purchase would bring the cleared
    // stage's upgrades back into the next stage.
    if (SaveData_Stage* record = Record()) {
        record->ClearUpgrade();
        record->ReserveSave(1);
    }
}

bool Facade_Stage::OnInit() {
    _saveData = SaveDataManager::GetData<SaveData_Stage>();
    // Only the upgrade levels depend on this result; the preference and run-only values are
    // reached without it.
    return _saveData != nullptr;
}

void Facade_Stage::OnRelease() {
    // Drops the record, the scene references and the bonuses. The preference values stay in their
    // store and are read again from there.
    _saveData.reset();
    _playingUnit.Reset();
    _trophyOrbit.Reset();
    _bonusGold = 0;
    _bonusGem = 0;
}

}  // namespace Slime::Common::Facade
