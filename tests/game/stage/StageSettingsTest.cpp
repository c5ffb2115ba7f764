/*
 * Checks the values a stage asset gives for a level, a reward ratio or a bonus time, and the
 * shared global settings. Each test passes a few JSON fields to Stage, which writes them as
 * content, starts the runtime and loads the asset back, so the loader is part of what is tested. A
 * test that needs a second set of content calls Restart before building it.
 */
#include "game/stage/StageSettings.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Resources.h"
#include "game/SlimeTypes.h"
#include "game/stage/StageGlobalSettings.h"
#include "studio/QuillfernTypes.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TestContent.h"

using nlohmann::json;
using Slime::Settings::StageGlobalSettings;
using Slime::Settings::StageSettings;

namespace {

class StageSettingsTest : public RuntimeFixture {
protected:
    StageSettingsTest() {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        _options.typeRegistrars.push_back(&Slime::RegisterTypes);
    }

    // A stage asset with the given fields; the global asset has a linear reward curve.
    StageSettings& Stage(const json& fields) {
        json stage = fields;
        stage["$type"] = "StageSettings";
        // The content is chosen before rt() because the load below must find both assets in it.
        // The curve rises straight from 0 to 1, so a reward ratio passes through it unchanged.
        UseContent(TestContent::Make(dataDir() / "content", {{"Settings/StageGlobalSettings",
                                                              {{"$type", "StageGlobalSettings"},
                                                               {"_rewardCurve", {{0, 0, 1, 1}, {1, 1, 1, 1}}}}},
                                                             {"Settings/Stage/Test", stage}}));
        rt();
        auto* settings = Engine::Resources::Load<StageSettings>("Settings/Stage/Test");
        EXPECT_NE(settings, nullptr);
        return *settings;
    }
};

TEST_F(StageSettingsTest, LookupsClampTheLevelToTheLadder) {
    auto& s = Stage({{"_levelUpNeedExpList", {4, 6, 8}}, {"_scaleUpList", {0.5, 1, 2}}});
    struct Case {
        int level;
        int need;
        float scale;
    };
    // Levels count from 1, so level 2 reads the second entries, 6 and 1. Level 0 falls back to the
    // first entry and level 9 to the last.
    for (const Case& c : {Case{0, 4, 0.5f}, Case{1, 4, 0.5f}, Case{2, 6, 1}, Case{3, 8, 2}, Case{9, 8, 2}}) {
        EXPECT_EQ(s.GetNeedExpValue(c.level), c.need) << c.level;
        EXPECT_FLOAT_EQ(s.GetScaleValue(c.level), c.scale) << c.level;
    }
    EXPECT_EQ(s.MaxLevel(), 3);
}

TEST_F(StageSettingsTest, AnEmptyLadderGivesZeroEverywhere) {
    auto& s = Stage(json::object());
    s.Recalculate();
    EXPECT_EQ(s.MaxLevel(), 0);
    EXPECT_EQ(s.GetNeedExpValue(1), 0);
    EXPECT_EQ(s.GetScaleValue(1), 0);
    EXPECT_EQ(s.GetSpeedValue(1), 0);
    EXPECT_EQ(s.StartLevel(), 1);
    EXPECT_EQ(s.DefaultTime(), 30);
}

TEST_F(StageSettingsTest, RecalculateDerivesOneSpeedPerScaleAndIsIdempotent) {
    // 0.0025 is half a scale unit (c = 0.5); 0.5 is 100 units (c = 1).
    auto& s = Stage({{"_scaleUpList", {0.0025, 0.5}}});
    s.Recalculate();
    s.Recalculate();
    EXPECT_FLOAT_EQ(s.GetSpeedValue(1), 0.05f * 0.5f + 0.06f * 0.5f);
    EXPECT_FLOAT_EQ(s.GetSpeedValue(2), 0.05f + 0.06f * 100);
    // Level 3 is past the two scales and clamps to the last speed. Had the second Recalculate
    // appended to the list, level 3 would read the first speed again.
    EXPECT_FLOAT_EQ(s.GetSpeedValue(3), s.GetSpeedValue(2));
}

TEST_F(StageSettingsTest, RewardIsAMultipleOfTenRoundedHalfToEvenPlusTheClearBonus) {
    struct Case {
        float min, max, ratio;
        bool clear;
        int reward;
    };
    // Equal bounds isolate the rounding: 125 is 12.5 tens and goes to the even 12, 135 is 13.5
    // tens and goes to 14. Clearing adds 2000, and ratios are clamped to 0 to 1, so 7 pays the
    // maximum and -1 the minimum.
    for (const Case& c :
         {Case{125, 125, 0, false, 120}, Case{135, 135, 0, false, 140}, Case{300, 5000, 0.5f, false, 2650},
          Case{300, 5000, 0.5f, true, 4650}, Case{300, 5000, 7, false, 5000}, Case{300, 5000, -1, false, 300}}) {
        Restart();
        auto& s = Stage({{"_rewardMin", c.min}, {"_rewardMax", c.max}});
        EXPECT_EQ(s.CalcReward(c.ratio, c.clear), c.reward) << c.min << " " << c.ratio;
    }
}

TEST_F(StageSettingsTest, BonusTimeStaysInsideItsBounds) {
    auto& equal = Stage(json::object());
    EXPECT_EQ(equal.CalcBonusTime(), 12);
    Restart();
    auto& s = Stage({{"_bonusTime_Min", 10}, {"_bonusTime_Max", 15}});
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(s.CalcBonusTime());
    // The maximum is exclusive, so 15 must not turn up, and 500 draws are plenty to see the five
    // values below it.
    EXPECT_EQ(seen, (std::set<int>{10, 11, 12, 13, 14}));
}

TEST_F(StageSettingsTest, GlobalSettingsLoadOnceAndFallBackToDefaults) {
    Stage(json::object());
    EXPECT_EQ(StageGlobalSettings::Instance_(), StageGlobalSettings::Instance_());
    EXPECT_NE(StageGlobalSettings::Instance_(), nullptr);
    EXPECT_EQ(StageGlobalSettings::ThrowExcludeConditionLevel(), 2);

    Restart();
    UseContent(TestContent::Make(dataDir() / "empty", {}));
    rt();
    EXPECT_EQ(StageGlobalSettings::Instance_(), nullptr);
    EXPECT_EQ(StageGlobalSettings::Instance_(), nullptr);
    EXPECT_FLOAT_EQ(StageGlobalSettings::BonusExpFactor(), 0.08f);
    EXPECT_FALSE(StageGlobalSettings::PlayableUnitOrigin());
    // Both lookups came back null, yet only one error is logged.
    EXPECT_EQ(errors().size(), 1u);
}

}  // namespace
