/*
 * Checks that ability rows become ordered groups of steps, each step carrying the sum of all
 * values up to it. Most tests parse a small table into DataBase and then query StaticsAbility,
 * whose lookups are built on first use and stay fixed until a release. The rest cover objects
 * without rows, the mapping from upgrade kinds to abilities, and the table that ships with the
 * game.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/StaticsAbility.h"
#include "studio/statics/AbilityData.h"
#include "studio/statics/DataBase.h"
#include "studio/statics/Helper.h"
#include "studio/statics/Parser.h"
#include "tests/support/RuntimeFixture.h"

namespace Slime::Common::Statics {
namespace {

using Quillfern::Statics::AbilityData;
using Quillfern::Statics::DataBase;

// The first element of a table names each column and its type; the data rows follow it. A row may
// leave a column out, as some below do with upgrade_price.
constexpr const char* kHeader =
    R"({"id":"int","ability_type":"int","index":"int","ability_value":"float","upgrade_price":"int"})";

class StaticsAbilityTest : public RuntimeFixture {
protected:
    StaticsAbilityTest() { rt(); }

    // Must run before the first StaticsAbility query of a test. Rows parsed later stay invisible
    // until TryRelease.
    static void Table(const std::string& rows) {
        DataBase::Parse<AbilityData>(std::string("[") + kHeader + "," + rows + "]");
    }

    // A type without rows has a null group, which ends the loop at once and gives an empty list.
    static std::vector<std::int32_t> Ids(AbilityType type) {
        std::vector<std::int32_t> ids;
        const auto group = StaticsAbility::GetGroup(type);
        for (std::int32_t i = 0; group && i < group->Count(); ++i) ids.push_back(group->Item(i)->ID());
        return ids;
    }
};

TEST_F(StaticsAbilityTest, StepsAreOrderedByIndexThenIdAndSumUpInThatOrder) {
    // The rows are out of order on purpose. Ids 20 and 21 share index 1, so only the id decides
    // between them.
    Table(R"({"id":30,"ability_type":11,"index":2,"ability_value":5,"upgrade_price":300},
             {"id":10,"ability_type":11,"index":0,"ability_value":20,"upgrade_price":0},
             {"id":21,"ability_type":11,"index":1,"ability_value":2.5,"upgrade_price":200},
             {"id":20,"ability_type":11,"index":1,"ability_value":1,"upgrade_price":100},
             {"id":40,"ability_type":10,"index":0,"ability_value":7,"upgrade_price":0})");

    EXPECT_EQ(Ids(AbilityType::Game_Time), (std::vector<std::int32_t>{10, 20, 21, 30}));
    // The running sums are 20, 20 + 1 = 21, 21 + 2.5 = 23.5 and 23.5 + 5 = 28.5. If id 21 came
    // before id 20, the second would be 22.5 instead.
    const std::vector<float> finals{20.f, 21.f, 23.5f, 28.5f};
    for (std::int32_t i = 0; i < 4; ++i) {
        const auto step = StaticsAbility::Get(AbilityType::Game_Time, i);
        ASSERT_TRUE(step);
        EXPECT_FLOAT_EQ(step->FinalAbilityValue(), finals[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(step->AbilityType(), AbilityType::Game_Time);
    }
    // Groups do not share their running sums.
    EXPECT_FLOAT_EQ(StaticsAbility::GetNearestFinalValue(AbilityType::Start_Level, 0), 7.f);

    // With a single argument the lookup goes by row id, not by type and position. AbilityValue is
    // the row's own 2.5, whereas the final value of the same step is 23.5.
    const auto step = StaticsAbility::Get(21);
    ASSERT_TRUE(step);
    EXPECT_FLOAT_EQ(step->AbilityValue(), 2.5f);
    EXPECT_EQ(step->UpgradePrice(), 200);
    EXPECT_EQ(StaticsAbility::Get(99), nullptr);
}

TEST_F(StaticsAbilityTest, LevelsOutsideTheGroupClampForValuesAndAreAbsentForSteps) {
    // The running sums of these four steps are 1, 1.5, 2 and 3.
    Table(R"({"id":1,"ability_type":12,"index":0,"ability_value":1},
             {"id":2,"ability_type":12,"index":1,"ability_value":0.5},
             {"id":3,"ability_type":12,"index":2,"ability_value":0.5},
             {"id":4,"ability_type":12,"index":3,"ability_value":1})");

    struct Case {
        std::int32_t index;
        float value;
    };
    // Index -3 clamps to the first step and gives 1; 4 and 99 clamp to the last and give 3.
    // Callers can therefore ask for a value at any level without a range check.
    for (const Case c : {Case{-3, 1.f}, Case{0, 1.f}, Case{2, 2.f}, Case{3, 3.f}, Case{4, 3.f}, Case{99, 3.f}})
        EXPECT_FLOAT_EQ(StaticsAbility::GetNearestFinalValue(AbilityType::Exp_Multiplier, c.index), c.value) << c.index;

    // Steps are not clamped: index 3 is the last of the four, and beyond either end the result is
    // null, so callers must test it.
    EXPECT_TRUE(StaticsAbility::Get(AbilityType::Exp_Multiplier, 3));
    EXPECT_EQ(StaticsAbility::Get(AbilityType::Exp_Multiplier, 4), nullptr);  // the maximum level
    EXPECT_EQ(StaticsAbility::Get(AbilityType::Exp_Multiplier, -1), nullptr);

    // A type with no rows is a normal state: null group, null step, value 0 and no logged error.
    EXPECT_EQ(StaticsAbility::GetGroup(AbilityType::Start_Level), nullptr);
    EXPECT_EQ(StaticsAbility::Get(AbilityType::Start_Level, 0), nullptr);
    EXPECT_EQ(StaticsAbility::GetNearestFinalValue(AbilityType::Start_Level, 0), 0.f);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StaticsAbilityTest, AnEmptyTableInitialisesAndAReleaseRebuildsFromTheRegistry) {
    // This query builds the lookups from an empty table, which still counts as initialised. That
    // is why the row added next is not seen.
    EXPECT_EQ(StaticsAbility::GetGroup(AbilityType::Start_Level), nullptr);
    EXPECT_TRUE(StaticsAbility::Instance_().IsInited());

    Table(R"({"id":5,"ability_type":10,"index":0,"ability_value":3})");
    EXPECT_EQ(StaticsAbility::Get(5), nullptr);  // built once, read-only afterwards
    // The release drops the built lookups but not the parsed rows, so the next query builds again
    // and finds the value 3.
    StaticsAbility::TryRelease();
    EXPECT_FLOAT_EQ(StaticsAbility::GetNearestFinalValue(AbilityType::Start_Level, 0), 3.f);
}

// Runs without the fixture, because default-constructed groups and steps need neither the runtime
// nor a table.
TEST(AbilityGroupTest, AnEmptyGroupHasNoStepsAndNoValue) {
    const AbilityGroup group;
    EXPECT_EQ(group.AbilityType(), AbilityType::Unknown);
    EXPECT_EQ(group.Count(), 0);
    EXPECT_EQ(group[0], nullptr);
    EXPECT_EQ(group.GetNearestFinalValue(5), 0.f);

    const AbilityDef step;
    EXPECT_EQ(step.ID(), -1);
    EXPECT_EQ(step.AbilityType(), AbilityType::Unknown);
    EXPECT_EQ(step.AbilityValue(), 0.f);
    EXPECT_EQ(step.UpgradePrice(), 0);
}

TEST(AbilityTypeTest, UpgradeKindsMapOntoTheirAbilities) {
    using Ingame::UI::Upgrade::UpgradeType;
    EXPECT_EQ(ToAbilityType(UpgradeType::StartLevel), AbilityType::Start_Level);
    EXPECT_EQ(ToAbilityType(UpgradeType::Time), AbilityType::Game_Time);
    EXPECT_EQ(ToAbilityType(UpgradeType::Exp), AbilityType::Exp_Multiplier);
    EXPECT_EQ(ToAbilityType(UpgradeType::Unknown), AbilityType::Unknown);
    // A number cast to the enum that has no ability of its own falls back to Unknown too.
    EXPECT_EQ(ToAbilityType(static_cast<UpgradeType>(3)), AbilityType::Unknown);

    // Each listed enumerator must survive the trip to text and back, Unknown included if it is
    // listed.
    for (const AbilityType type : EnumValues(AbilityType{})) {
        AbilityType parsed{};
        ASSERT_TRUE(Parse(ToString(type), parsed)) << ToString(type);
        EXPECT_EQ(parsed, type);
    }
    // Names are case-sensitive, and a failed Parse leaves the output as it was, so a caller's
    // default survives.
    AbilityType untouched = AbilityType::Game_Time;
    EXPECT_FALSE(Parse("start_level", untouched));
    EXPECT_EQ(untouched, AbilityType::Game_Time);
}

TEST_F(StaticsAbilityTest, TheShippedTableGivesEveryKindABaseStepAndPricesThatGrow) {
    // The parser has to be set by Init before Load reads the tables. From here on the test depends
    // on the shipped data, so editing that table can make it fail.
    Quillfern::Statics::Helper::Init(Quillfern::Statics::Parser::Create());
    Quillfern::Statics::Helper::Load();
    for (const AbilityType type : {AbilityType::Start_Level, AbilityType::Game_Time, AbilityType::Exp_Multiplier}) {
        const auto group = StaticsAbility::GetGroup(type);
        ASSERT_TRUE(group) << ToString(type);
        EXPECT_GE(group->Count(), 20) << ToString(type);
        // Compares neighbours from step 1 on, leaving the base step 0 out. With 20 steps the last
        // comparison is step 19 against step 18, and equal prices fail.
        for (std::int32_t level = 1; level + 1 < group->Count(); ++level)
            EXPECT_GT(group->Item(level + 1)->UpgradePrice(), group->Item(level)->UpgradePrice())
                << ToString(type) << level;
    }
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace Slime::Common::Statics
