/*
 * Covers the stage facade: play times and failure counts, clearing a stage, preference values,
 * buffs, upgrades and the links to the playing unit and trophy orbit. Values live in three places,
 * which decides how a test is set up. Counters and buffs go to PlayerPrefs and work without
 * records, upgrades and the stage number need the records from LoadRecords, and the unit, orbit
 * and bonus amounts last only for the run. Analytics calls are turned into lines of text, so that
 * their order can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/Facade_Account.h"
#include "game/data/Facade_Stage.h"
#include "game/data/IStageAnalytics.h"
#include "game/data/SaveDataManager.h"
#include "game/data/SaveData_Account.h"
#include "game/data/SaveData_Stage.h"
#include "studio/core/FileSaveUtil.h"
#include "studio/core/User.h"
#include "studio/statics/AbilityData.h"
#include "studio/statics/DataBase.h"
#include "tests/support/RuntimeFixture.h"

namespace Slime::Common::Facade {
namespace {

using Engine::PlayerPrefs;
using Ingame::BuffType;
using Ingame::UI::Upgrade::UpgradeType;
using Quillfern::Core::User;
using SaveData::SaveDataManager;

// Stands in for the player's unit: a test sets the level that the facade compares against, and
// presses counts how often the facade went through with a press.
class FakeUnit : public Engine::Component, public IPlayingUnit {
public:
    std::int32_t Level() const override { return level; }
    void Press() override { ++presses; }
    std::int32_t level = 1;
    int presses = 0;
};

// Keeps the arguments of every call, null included, so that tests can tell a call with null from
// no call at all.
class FakeOrbit : public Engine::Component, public ITrophyOrbit {
public:
    bool SetTarget(Engine::Component* unit) override {
        targets.push_back(unit);
        return unit != nullptr;
    }
    bool TryLink(Engine::Component* trophy) override {
        linked.push_back(trophy);
        // With one free point the first link sees 1 > 0 and succeeds, and the next sees 0 > 0 and
        // fails. A refused trophy has already been added to linked by then.
        return freePoints-- > 0;
    }
    std::vector<Engine::Component*> targets, linked;
    int freePoints = 1;
};

class Trophy : public Engine::Component {};

// Every report as one line, in order.
class RecordingAnalytics final : public IStageAnalytics {
public:
    // Lines go straight into the caller's vector, which the recorder does not own, so a test can
    // read and clear them while the recorder is installed.
    explicit RecordingAnalytics(std::vector<std::string>& lines) : _lines(lines) {}
    void Event_StageStart() override { _lines.push_back("Event_StageStart"); }
    void Progress_StartStage(std::int32_t stage) override {
        _lines.push_back("Progress_StartStage " + std::to_string(stage));
    }
    // Reads TryPlayTime() at the moment of the report. This shows that the play's seconds are
    // added before the report and the try counter is reset only after it.
    void Event_TryEnd(bool isClear) override {
        _lines.push_back("Event_TryEnd " + std::to_string(isClear) + " try_play_time " +
                         std::to_string(Facade_Stage::TryPlayTime()));
    }
    void Funnel_CompleteStage(std::int32_t stage) override {
        _lines.push_back("Funnel_CompleteStage " + std::to_string(stage));
    }
    void Progress_CompleteStage(std::int32_t stage, std::int32_t tryCount) override {
        _lines.push_back("Progress_CompleteStage " + std::to_string(stage) + " " + std::to_string(tryCount));
    }
    void Event_StageClear() override { _lines.push_back("Event_StageClear"); }
    void Progress_FailedStage(std::int32_t stage) override {
        _lines.push_back("Progress_FailedStage " + std::to_string(stage));
    }

private:
    std::vector<std::string>& _lines;
};

class Facade_StageTest : public RuntimeFixture {
protected:
    // The component types are registered before rt() starts the engine, and the recorder is
    // installed once it runs. Records are left out on purpose, as several tests check the facade
    // without them.
    Facade_StageTest() {
        Register<FakeUnit>("FakeUnit");
        Register<FakeOrbit>("FakeOrbit");
        Register<Trophy>("Trophy");
        rt();
        // Play passes a whole play as a single frame. A lower limit on the frame's delta time
        // would cut it short, and 13.5 seconds would not be counted in full.
        Engine::Time::SetMaximumDeltaTime(100.f);
        IStageAnalytics::Install(std::make_unique<RecordingAnalytics>(reports));
    }

    static void LoadRecords() {
        SaveDataManager::TryRegistData(std::make_shared<SaveData::SaveData_Account>());
        SaveDataManager::TryRegistData(std::make_shared<SaveData::SaveData_Stage>());
        SaveDataManager::LoadAll();
    }
    // A play lasting `seconds` of game time, in one frame.
    void Play(double seconds, bool complete) {
        // PlayGame and EndGame must enclose the frame, since the time between them is what gets
        // added to the play times.
        Facade_Stage::PlayGame();
        Frames(1, seconds);
        Facade_Stage::EndGame(complete);
    }
    template <class T>
    static T* Make(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    // Filled by the installed recorder. Tests clear it to look at the reports of a single play.
    std::vector<std::string> reports;
};

TEST_F(Facade_StageTest, PlayTimesRoundToWholeSecondsHalvesToEven) {
    LoadRecords();
    struct Case {
        float seconds;
        int added;
    };
    int total = 0;
    // Ties go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14, where rounding halves up
    // would give 13 for the first. The total after all four plays is 12 + 14 + 0 + 3 = 29. All
    // four inputs are exact in binary, so the halves are true ties.
    for (const Case c : {Case{12.5f, 12}, Case{13.5f, 14}, Case{0.25f, 0}, Case{2.75f, 3}}) {
        Facade_Stage::SetTryPlayTime(100);  // the try time is reported with this play and then reset
        // The plays are failed ones, which keep the stage's time, so only the difference shows
        // what this play added.
        const int stageBefore = Facade_Stage::StagePlayTime();
        reports.clear();
        Play(c.seconds, false);
        total += c.added;
        EXPECT_EQ(Facade_Stage::StagePlayTime() - stageBefore, c.added) << c.seconds;
        EXPECT_EQ(Facade_Stage::TotalStagePlayTime(), total) << c.seconds;
        EXPECT_EQ(Facade_Stage::TryPlayTime(), 0);
        EXPECT_NE(
            std::find(reports.begin(), reports.end(), "Event_TryEnd 0 try_play_time " + std::to_string(100 + c.added)),
            reports.end())
            << c.seconds;
    }
}

TEST_F(Facade_StageTest, FailingTwiceThenClearingReportsThreeTriesAndMovesToTheNextStage) {
    LoadRecords();
    // Starting from 5 shows that the total is added to: two failures make it 7, and the clear
    // leaves it alone.
    Facade_Stage::SetTotalStageFailedCount(5);
    Play(1, false);
    Play(1, false);
    EXPECT_EQ(Facade_Stage::StageFailedCount(), 2);
    Play(1, true);
    // The try count of 3 is the two failures plus the clearing try. The completion reports still
    // carry stage 1, although the account has moved to stage 2 by the time EndGame returns.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "Event_StageStart", "Progress_StartStage 1", "Event_TryEnd 0 try_play_time 1",
                           "Progress_FailedStage 1",  // the second try is no first try: no start report
                           "Event_TryEnd 0 try_play_time 1", "Progress_FailedStage 1", "Event_TryEnd 1 try_play_time 1",
                           "Funnel_CompleteStage 1", "Progress_CompleteStage 1 3", "Event_StageClear"}));
    EXPECT_EQ(Facade_Account::Stage(), 2);
    EXPECT_EQ(Facade_Stage::TotalStageFailedCount(), 7);
    // Clearing resets what belongs to the stage, while the totals keep the three plays of one
    // second.
    EXPECT_EQ(Facade_Stage::StageFailedCount(), 0);
    EXPECT_EQ(Facade_Stage::StagePlayTime(), 0);
    EXPECT_EQ(Facade_Stage::TotalStagePlayTime(), 3);

    reports.clear();
    Facade_Stage::PlayGame();  // the new stage's first try
    // The start is reported again because the failure count went back to zero with the clear.
    EXPECT_EQ(reports, (std::vector<std::string>{"Event_StageStart", "Progress_StartStage 2"}));
}

TEST_F(Facade_StageTest, OnlyTheFirstClearRestartsTheInterstitialInterval) {
    LoadRecords();
    // Five hours back is far enough that a time set during the test cannot be mistaken for it.
    const User::DateTime longAgo = std::chrono::system_clock::now() - std::chrono::hours(5);
    User::SetLastAdTime(longAgo);
    Play(1, true);
    EXPECT_EQ(Facade_Account::Stage(), 2);
    // The time has moved to about now. Asking for only four of the five hours leaves plenty of
    // slack for a slow run.
    EXPECT_GT(User::LastAdTime(), longAgo + std::chrono::hours(4));

    User::SetLastAdTime(longAgo);
    Play(1, true);
    EXPECT_EQ(Facade_Account::Stage(), 3);
    // The second clear must leave the stored time exactly as it was set.
    EXPECT_EQ(User::LastAdTime(), longAgo);
}

TEST_F(Facade_StageTest, TheEndOfAPlayResetsTheTryCountersAndBuffsButNotTheStageOnes) {
    LoadRecords();
    Facade_Stage::SetTryReviveCount(2);
    Facade_Stage::SetStageReviveCount(3);
    Facade_Stage::SetTotalStageReviveCount(4);
    Facade_Stage::SetTryRVCount(1);
    Facade_Stage::SetTryISCount(1);
    Facade_Stage::SetTotalRVCount(6);
    Facade_Stage::SetStageTryCount(1);
    Facade_Stage::ActiveBuff(BuffType::SpeedUp_X1_5);
    // The play has to fail, because a clear would reset the stage's counters as well.
    Play(1, false);
    EXPECT_EQ(Facade_Stage::TryReviveCount(), 0);
    EXPECT_EQ(Facade_Stage::TryRVCount(), 0);
    EXPECT_EQ(Facade_Stage::TryISCount(), 0);
    EXPECT_EQ(Facade_Stage::StageReviveCount(), 3);
    EXPECT_EQ(Facade_Stage::TotalStageReviveCount(), 4);
    EXPECT_EQ(Facade_Stage::TotalRVCount(), 6);
    // Set to 1 beforehand and still 1 afterwards, so a failed play does not touch this counter.
    EXPECT_EQ(Facade_Stage::StageTryCount(), 1);
    EXPECT_FALSE(Facade_Stage::IsActivatedBuff(BuffType::SpeedUp_X1_5));
}

TEST_F(Facade_StageTest, ClearCacheResetsTheStageAndSavesTheEmptiedUpgrades) {
    LoadRecords();
    Facade_Stage::AddUpgrade(UpgradeType::Time);
    Facade_Stage::AddUpgrade(UpgradeType::Time);
    Frames(1);
    // Time is stored as type 1, and its index is the number of upgrades bought, here 2.
    EXPECT_EQ(Quillfern::Core::FileSaveUtil::Load("save_stage"), R"({"upgrade_dict":[{"type":"1", "index":"2"}]})");

    // Each value is set away from its default, so that a reset can be seen. The two totals at the
    // end are there to survive it.
    Facade_Stage::SetIsShownIntro(true);
    Facade_Stage::SetAcceptQuestIndex(2);
    Facade_Stage::SetTargetQuestIndex(1);
    Facade_Stage::SetStageFailedCount(4);
    Facade_Stage::SetStagePlayTime(80);
    Facade_Stage::SetStageBestLevel(7.5f);
    Facade_Stage::SetUsedFreeUpgrade(true);
    Facade_Stage::SetTotalStagePlayTime(90);
    Facade_Stage::SetTotalISCount(3);
    Facade_Stage::ClearCache();

    EXPECT_FALSE(Facade_Stage::IsShownIntro());
    // The quest indices go back to -1 rather than 0, the same value they have before anything is
    // stored.
    EXPECT_EQ(Facade_Stage::AcceptQuestIndex(), -1);
    EXPECT_EQ(Facade_Stage::TargetQuestIndex(), -1);
    EXPECT_EQ(Facade_Stage::StageFailedCount(), 0);
    EXPECT_EQ(Facade_Stage::StagePlayTime(), 0);
    EXPECT_EQ(Facade_Stage::StageBestLevel(), 0.f);
    EXPECT_FALSE(Facade_Stage::UsedFreeUpgrade());
    EXPECT_EQ(Facade_Stage::TotalStagePlayTime(), 90);
    EXPECT_EQ(Facade_Stage::TotalISCount(), 3);
    EXPECT_EQ(Facade_Stage::GetUpgradeIndex(UpgradeType::Time), 0);
    // The emptied upgrades reach storage in the next frame, like any other change to the record.
    Frames(1);
    EXPECT_EQ(Quillfern::Core::FileSaveUtil::Load("save_stage"), R"({"upgrade_dict":[]})");
}

TEST_F(Facade_StageTest, PreferenceValuesHaveTheirKeysAndDefaults) {
    EXPECT_EQ(Facade_Stage::AcceptQuestIndex(), -1);
    EXPECT_EQ(Facade_Stage::TargetQuestIndex(), -1);
    EXPECT_EQ(Facade_Stage::StageBestLevel(), 0.f);
    // Pairs each setter with the key it must write. Keys are spelled exactly as stored, "faield"
    // included, since a changed spelling would no longer find the values already saved on a
    // device.
    const std::pair<void (*)(std::int32_t), const char*> ints[] = {
        {Facade_Stage::SetAcceptQuestIndex, "accept_quest_index"},
        {Facade_Stage::SetTargetQuestIndex, "target_quest_index"},
        {Facade_Stage::SetStageTryCount, "stage_try_count"},
        {Facade_Stage::SetStageFailedCount, "stage_faield_count"},
        {Facade_Stage::SetTotalStageFailedCount, "total_stage_faield_count"},
        {Facade_Stage::SetTryPlayTime, "try_play_time"},
        {Facade_Stage::SetStagePlayTime, "stage_play_time"},
        {Facade_Stage::SetTotalStagePlayTime, "total_stage_play_time"},
        {Facade_Stage::SetTryReviveCount, "try_revive_count"},
        {Facade_Stage::SetStageReviveCount, "stage_revive_count"},
        {Facade_Stage::SetTotalStageReviveCount, "total_stage_revive_count"},
        {Facade_Stage::SetTryRVCount, "try_rv_count"},
        {Facade_Stage::SetTryISCount, "try_is_count"},
        {Facade_Stage::SetTotalRVCount, "total_rv_count"},
        {Facade_Stage::SetTotalISCount, "total_is_count"},
    };
    // The setters receive 11 to 25 in turn. None of these equals the fallback of -100, so a setter
    // that writes to another key is caught.
    int value = 10;
    for (const auto& [set, key] : ints) {
        set(++value);
        EXPECT_EQ(PlayerPrefs::GetInt(key, -100), value) << key;
    }
    Facade_Stage::SetStageBestLevel(3.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("stage_best_level"), 3.25f);

    Facade_Stage::SetUsedFreeUpgrade(true);
    EXPECT_EQ(PlayerPrefs::GetInt("used_free_upgrade", -1), 1);
    // Written past the facade, as its own setter was just seen to store 1 for true.
    PlayerPrefs::SetInt("used_free_upgrade", 2);  // only a stored 1 is true
    EXPECT_FALSE(Facade_Stage::UsedFreeUpgrade());
}

TEST_F(Facade_StageTest, BuffFlagsLiveUnderTheirLowerCaseNamesAndUnknownIsNeverActive) {
    // The whole name is lower-cased, including the X in SpeedUp_X1_5, and the underscores stay.
    EXPECT_EQ(Facade_Stage::BuffKey(BuffType::StartBigger), "buff_startbigger");
    EXPECT_EQ(Facade_Stage::BuffKey(BuffType::SpeedUp_X1_5), "buff_speedup_x1_5");
    EXPECT_EQ(Facade_Stage::BuffKey(BuffType::Unknown), "");

    Facade_Stage::ActiveBuff(BuffType::StartBigger);
    EXPECT_EQ(PlayerPrefs::GetInt("buff_startbigger"), 1);
    EXPECT_TRUE(Facade_Stage::IsActivatedBuff(BuffType::StartBigger));
    EXPECT_FALSE(Facade_Stage::IsActivatedBuff(BuffType::SpeedUp_X1_5));

    // Plants set flags under keys that Unknown might be turned into. The check below fails if the
    // facade looks at one of them instead of turning Unknown away.
    for (const char* key : {"buff_unknown", "buff_", "", "buff_-1"}) PlayerPrefs::SetInt(key, 1);
    Facade_Stage::ActiveBuff(BuffType::Unknown);
    EXPECT_FALSE(Facade_Stage::IsActivatedBuff(BuffType::Unknown));
    EXPECT_FALSE(PlayerPrefs::HasKey("buff_Unknown"));

    Facade_Stage::ClearBuff();
    // Clearing writes 0 and does not delete the key, otherwise the fallback of -1 would come back.
    // That includes the speed buff, which was never active here.
    EXPECT_EQ(PlayerPrefs::GetInt("buff_startbigger", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("buff_speedup_x1_5", -1), 0);
}

TEST_F(Facade_StageTest, UpgradeValuesComeFromTheAbilityStepsAtTheBoughtLevel) {
    // Steps add up by index. StartLevel reads the rows with ability_type 10: level 0 gives 2 and
    // level 1 gives 2 + 1 = 3. Exp reads type 12, and Time has no rows. These numbers are not the
    // ones in the save, where StartLevel is type 0.
    Quillfern::Statics::DataBase::Parse<Quillfern::Statics::AbilityData>(
        R"([{"id":"int"},{"id":1,"ability_type":10,"index":0,"ability_value":2},
                         {"id":2,"ability_type":10,"index":1,"ability_value":1},
                         {"id":3,"ability_type":12,"index":0,"ability_value":1.5}])");
    LoadRecords();
    EXPECT_EQ(Facade_Stage::GetUpgradeIndex(UpgradeType::StartLevel), 0);
    EXPECT_FLOAT_EQ(Facade_Stage::GetUpgradeFinalValue(UpgradeType::StartLevel), 2.f);  // never bought: level 0
    Facade_Stage::AddUpgrade(UpgradeType::StartLevel);
    EXPECT_EQ(Facade_Stage::GetUpgradeIndex(UpgradeType::StartLevel), 1);
    EXPECT_FLOAT_EQ(Facade_Stage::GetUpgradeFinalValue(UpgradeType::StartLevel), 3.f);
    Facade_Stage::AddUpgrade(UpgradeType::StartLevel);  // past the last step
    EXPECT_FLOAT_EQ(Facade_Stage::GetUpgradeFinalValue(UpgradeType::StartLevel), 3.f);
    EXPECT_FLOAT_EQ(Facade_Stage::GetUpgradeFinalValue(UpgradeType::Exp), 1.5f);
    EXPECT_EQ(Facade_Stage::GetUpgradeFinalValue(UpgradeType::Time), 0.f);  // no steps
    Frames(1);
    // The index saved is 2, the number bought, even though only two steps exist and the value
    // stopped growing at level 1.
    EXPECT_EQ(Quillfern::Core::FileSaveUtil::Load("save_stage"), R"({"upgrade_dict":[{"type":"0", "index":"2"}]})");
}

TEST_F(Facade_StageTest, WithoutAStageRecordUpgradesReadZeroAndDoNotChange) {
    // Neither this nor ClearCache may fail or log an error without a record. The frames after them
    // would carry out a save, had one been reserved.
    Facade_Stage::AddUpgrade(UpgradeType::Exp);
    EXPECT_EQ(Facade_Stage::GetUpgradeIndex(UpgradeType::Exp), 0);
    Facade_Stage::ClearCache();
    Frames(2);
    EXPECT_EQ(Quillfern::Core::FileSaveUtil::Load("save_stage"), "");
    EXPECT_TRUE(errors().empty());
}

TEST_F(Facade_StageTest, ThePlayingUnitIsPressedOnlyByAHigherLevel) {
    // With no unit applied the level reads 0 and even a level of 99 presses nothing.
    EXPECT_EQ(Facade_Stage::PlayingUnitLevel(), 0);
    EXPECT_FALSE(Facade_Stage::TryPressUnit(99));

    FakeUnit* unit = Make<FakeUnit>("Unit");
    unit->level = 5;
    Facade_Stage::ApplyPlayintUnit(unit);
    // A null must not replace the unit applied just before it, whose level is still read below.
    Facade_Stage::ApplyPlayintUnit(static_cast<FakeUnit*>(nullptr));  // ignored
    EXPECT_EQ(Facade_Stage::PlayingUnitLevel(), 5);
    // An equal level is not enough. Of 5, 4 and 6 against a unit of level 5 only 6 presses, so
    // presses ends at 1.
    EXPECT_FALSE(Facade_Stage::TryPressUnit(5));
    EXPECT_FALSE(Facade_Stage::TryPressUnit(4));
    EXPECT_TRUE(Facade_Stage::TryPressUnit(6));
    EXPECT_EQ(unit->presses, 1);

    // The facade is not told about the destruction. It has to notice by itself that the unit is
    // gone and answer as if none had been applied.
    Engine::Object::DestroyImmediate(&unit->gameObject());
    EXPECT_EQ(Facade_Stage::PlayingUnitLevel(), 0);  // gone with its scene object
    EXPECT_FALSE(Facade_Stage::TryPressUnit(99));
}

TEST_F(Facade_StageTest, TheTrophyOrbitFollowsTheUnitAndTakesTrophies) {
    Trophy* trophy = Make<Trophy>("Trophy");
    EXPECT_FALSE(Facade_Stage::TryLinkTrophy(trophy));  // no orbit

    FakeOrbit* orbit = Make<FakeOrbit>("Orbit");
    Facade_Stage::ApplyTrophyOrbit(orbit);
    FakeUnit* unit = Make<FakeUnit>("Unit");
    // The orbit was applied first and had no unit to follow, so its list of targets holds just
    // this one call.
    Facade_Stage::ApplyPlayintUnit(unit);
    EXPECT_EQ(orbit->targets, std::vector<Engine::Component*>{unit});

    // A null trophy is turned away before it reaches the orbit. Otherwise it would use up the
    // single free point, and the next link would fail.
    EXPECT_FALSE(Facade_Stage::TryLinkTrophy(nullptr));
    EXPECT_TRUE(Facade_Stage::TryLinkTrophy(trophy));
    EXPECT_FALSE(Facade_Stage::TryLinkTrophy(trophy));  // every point taken
    // Two entries for the two calls with a real trophy: the refused one did reach the orbit, the
    // null did not.
    EXPECT_EQ(orbit->linked.size(), 2u);

    Facade_Stage::CancelTraceTrophyOrbit();
    // Cancelling sends the orbit a null target, the second entry in its list.
    EXPECT_EQ(orbit->targets.back(), nullptr);

    Facade_Stage::SetBonusGold(30);
    Facade_Stage::SetBonusGem(2);
    // Drops the unit and the orbit along with the bonus amounts, although both objects still exist
    // in the scene.
    Facade_Stage::ClearRuntimeCache();
    EXPECT_EQ(Facade_Stage::BonusGold(), 0);
    EXPECT_EQ(Facade_Stage::BonusGem(), 0);
    EXPECT_EQ(Facade_Stage::PlayingUnitLevel(), 0);
    EXPECT_FALSE(Facade_Stage::TryLinkTrophy(trophy));
    Facade_Stage::CancelTraceTrophyOrbit();
    // Still two targets, so the cancel after the clear no longer reached the orbit, and the clear
    // itself sent it nothing.
    EXPECT_EQ(orbit->targets.size(), 2u);
}

}  // namespace
}  // namespace Slime::Common::Facade
