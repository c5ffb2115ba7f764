// Facade_Stage: the game's only way to the state of the stage being played: the upgrade levels
// bought for it (the stage save record) and their values, the try / stage / total counters and
// buff flags kept in the preference store, the start and end of a play, and a few values that
// live for the run only (the playing unit, the trophy orbit, bonus coins and gems, whether the
// intro was shown).
//
// Counter names tell their span: Try... counts the current play, Stage... every play of the
// current stage (reset when it is cleared), Total... every play ever. The preference values are
// read and written in the store directly and need no initialisation; the upgrade levels need the
// registered SaveData_Stage (without it they read 0 and do not change).
//
// The unit and the orbit are scene components that implement IPlayingUnit and ITrophyOrbit; the
// facade only keeps references to them, which read as gone once the scene is.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/ManagerBase.h"
#include "game/data/IPlayingUnit.h"
#include "game/data/ITrophyOrbit.h"
#include "game/data/SaveData_Stage.h"
#include "game/ui/BuffType.h"
#include "game/ui/UpgradeType.h"

namespace Slime::Common::Facade {

class Facade_Stage final : public ManagerBase<Facade_Stage> {
public:
    using UpgradeType = Ingame::UI::Upgrade::UpgradeType;
    using BuffType = Ingame::BuffType;

    // The stage whose first clear starts the interstitial interval.
    static constexpr std::int32_t ADS_INIT_CONDITION_STAGE = 2;

    static constexpr const char* KEY_ACCEPT_QUEST_INDEX = "accept_quest_index";
    static constexpr const char* KEY_TARGET_QUEST_INDEX = "target_quest_index";
    static constexpr const char* KEY_STAGE_TRY_COUNT = "stage_try_count";
    static constexpr const char* KEY_STAGE_FAILED_COUNT = "stage_faield_count";
    static constexpr const char* KEY_TOTAL_STAGE_FAILED_COUNT = "total_stage_faield_count";
    static constexpr const char* KEY_TRY_PLAY_TIME = "try_play_time";
    static constexpr const char* KEY_STAGE_PLAY_TIME = "stage_play_time";
    static constexpr const char* KEY_TOTAL_STAGE_PLAY_TIME = "total_stage_play_time";
    static constexpr const char* KEY_TRY_REVIVE_COUNT = "try_revive_count";
    static constexpr const char* KEY_STAGE_REVIVE_COUNT = "stage_revive_count";
    static constexpr const char* KEY_TOTAL_STAGE_REVIVE_COUNT = "total_stage_revive_count";
    static constexpr const char* KEY_TRY_RV_COUNT = "try_rv_count";
    static constexpr const char* KEY_TRY_IS_COUNT = "try_is_count";
    static constexpr const char* KEY_TOTAL_RV_COUNT = "total_rv_count";
    static constexpr const char* KEY_TOTAL_IS_COUNT = "total_is_count";
    static constexpr const char* KEY_STAGE_BEST_LEVEL = "stage_best_level";
    static constexpr const char* KEY_USED_FREE_UPGRADE = "used_free_upgrade";
    // The flag of a buff is "buff_" and its name in lower case; see BuffKey.
    static constexpr const char* KEY_BUFF_PREFIX = "buff_";

    Facade_Stage() = default;

    // ---- Preference values (defaults: quest indexes -1, everything else 0 / false) ---------------
    static std::int32_t AcceptQuestIndex();
    static void SetAcceptQuestIndex(std::int32_t value);
    static std::int32_t TargetQuestIndex();
    static void SetTargetQuestIndex(std::int32_t value);
    static std::int32_t StageTryCount();
    static void SetStageTryCount(std::int32_t value);
    static std::int32_t StageFailedCount();
    static void SetStageFailedCount(std::int32_t value);
    static std::int32_t TotalStageFailedCount();
    static void SetTotalStageFailedCount(std::int32_t value);
    // Play times in whole seconds.
    static std::int32_t TryPlayTime();
    static void SetTryPlayTime(std::int32_t value);
    static std::int32_t StagePlayTime();
    static void SetStagePlayTime(std::int32_t value);
    static std::int32_t TotalStagePlayTime();
    static void SetTotalStagePlayTime(std::int32_t value);
    static std::int32_t TryReviveCount();
    static void SetTryReviveCount(std::int32_t value);
    static std::int32_t StageReviveCount();
    static void SetStageReviveCount(std::int32_t value);
    static std::int32_t TotalStageReviveCount();
    static void SetTotalStageReviveCount(std::int32_t value);
    // Rewarded videos (RV) and interstitials (IS) watched.
    static std::int32_t TryRVCount();
    static void SetTryRVCount(std::int32_t value);
    static std::int32_t TryISCount();
    static void SetTryISCount(std::int32_t value);
    static std::int32_t TotalRVCount();
    static void SetTotalRVCount(std::int32_t value);
    static std::int32_t TotalISCount();
    static void SetTotalISCount(std::int32_t value);
    static float StageBestLevel();
    static void SetStageBestLevel(float value);
    // Stored as 1 or 0; only a stored 1 reads true.
    static bool UsedFreeUpgrade();
    static void SetUsedFreeUpgrade(bool value);

    // ---- Run-only values ---------------------------------------------------------------------------
    static bool IsShownIntro();
    static void SetIsShownIntro(bool value);
    static std::int32_t BonusGold();
    static void SetBonusGold(std::int32_t value);
    static std::int32_t BonusGem();
    static void SetBonusGem(std::int32_t value);
    // 0 without a playing unit.
    static std::int32_t PlayingUnitLevel();
    // Forgets the playing unit and the trophy orbit; bonus coins and gems back to 0.
    static void ClearRuntimeCache();

    // Remembers the slime being played (nullptr is ignored) and, with a trophy orbit, makes the
    // orbit follow it.
    template <class U>
    requires std::derived_from<U, Engine::Component> && std::derived_from<U, IPlayingUnit>
    static void ApplyPlayintUnit(U* unit) { ApplyPlayingUnitComponent(unit); }
    // Presses the playing unit when its level is below `presserLevel`; false when it is not
    // pressed (no unit, or a level at least `presserLevel`).
    static bool TryPressUnit(std::int32_t presserLevel);
    // Remembers the scene's trophy orbit (nullptr is ignored).
    template <class O>
    requires std::derived_from<O, Engine::Component> && std::derived_from<O, ITrophyOrbit>
    static void ApplyTrophyOrbit(O* orbit) { ApplyTrophyOrbitComponent(orbit); }
    // The orbit's TryLink; false without a trophy or an orbit.
    static bool TryLinkTrophy(Engine::Component* trophy);
    // The orbit, when there is one, stops following the unit.
    static void CancelTraceTrophyOrbit();

    // ---- Upgrades ----------------------------------------------------------------------------------
    // One level more, saved one frame ahead.
    static void AddUpgrade(UpgradeType type);
    // The number of upgrades of that kind bought for this stage; 0 without a record.
    static std::int32_t GetUpgradeIndex(UpgradeType type);
    // The value of the kind's ability at its current level (Statics::StaticsAbility).
    static float GetUpgradeFinalValue(UpgradeType type);

    // ---- Buffs (Unknown is never stored and never active) ---------------------------------------
    static void ActiveBuff(BuffType type);
    static bool IsActivatedBuff(BuffType type);
    static void ClearBuff();
    // "buff_startbigger", "buff_speedup_x1_5"; "" for Unknown.
    static std::string BuffKey(BuffType type);

    // ---- A play ------------------------------------------------------------------------------------
    // A play begins now (game time); the first try of a stage reports the stage's start.
    static void PlayGame();
    // The play begun by PlayGame ends: its time joins the play times, the end is reported, a
    // cleared stage moves the account to the next stage and resets the stage's state, a failed one
    // counts the failure; the Try counters and the buffs are reset either way.
    static void EndGame(bool isComplete);
    // Resets the stage's state: quest indexes, the Try and Stage counters, the best level, the
    // free upgrade, the intro flag and the upgrade levels (saved one frame ahead). The Total
    // counters are kept.
    static void ClearCache();

protected:
    bool OnInit() override;
    void OnRelease() override;

private:
    static SaveData::SaveData_Stage* Record();
    static IPlayingUnit* PlayingUnit();
    static ITrophyOrbit* TrophyOrbit();
    static void ApplyPlayingUnitComponent(Engine::Component* unit);
    static void ApplyTrophyOrbitComponent(Engine::Component* orbit);

    std::shared_ptr<SaveData::SaveData_Stage> _saveData;
    bool _isShownIntro = false;
    Engine::Ref<Engine::Component> _playingUnit;
    Engine::Ref<Engine::Component> _trophyOrbit;
    std::int32_t _bonusGold = 0;
    std::int32_t _bonusGem = 0;
    float _playGameAt = 0;
};

}  // namespace Slime::Common::Facade
