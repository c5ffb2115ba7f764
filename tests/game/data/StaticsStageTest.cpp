/*
 * Checks which stage is played for a given stage number. Each test parses a small stage table, or
 * loads the shipped one, and then asks StaticsStage either by number or by row id. Active stages
 * are played once in order, after which all but the first repeat; inactive ones can be reached by
 * id alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "game/data/StaticsStage.h"
#include "studio/statics/DataBase.h"
#include "studio/statics/Helper.h"
#include "studio/statics/Parser.h"
#include "studio/statics/StageData.h"
#include "tests/support/RuntimeFixture.h"

namespace Slime::Common::Statics {
namespace {

using Quillfern::Statics::DataBase;
using Quillfern::Statics::StageData;

class StaticsStageTest : public RuntimeFixture {
protected:
    StaticsStageTest() { rt(); }

    // The first element declares the columns, so rows can be written as plain objects. A row may
    // leave is_bonus out.
    static void Table(const std::string& rows) {
        DataBase::Parse<StageData>(R"([{"id":"int","index":"int","active":"bool","is_bonus":"bool","path":"string"},)" +
                                   rows + "]");
    }
    // The path of the stage played for that number, "-" for none.
    static std::string Played(std::int32_t stage) {
        // Paths from rows begin with "Settings/Stage/" here, so "-" cannot be mistaken for one.
        const auto def = StaticsStage::GetFromStage(stage);
        return def ? def->Path() : "-";
    }
};

TEST_F(StaticsStageTest, TheFirstActiveStageIsPlayedOnceAndTheRestLoop) {
    // Play order by index, ties by id; the inactive stage takes no part.
    Table(R"({"id":4,"index":3,"active":true,"path":"D"},
             {"id":9,"index":0,"active":false,"path":"X"},
             {"id":3,"index":2,"active":true,"path":"C"},
             {"id":1,"index":1,"active":true,"path":"A"},
             {"id":2,"index":1,"active":true,"is_bonus":true,"path":"B"})");

    // Stages 1 to 4 play A, B, C, D. From 5 on, (stage - 1 - 4) % 3 picks from B, C, D: stage 5
    // gives 0 and so B, stage 7 gives 2 and so D. Zero and negative numbers have no stage.
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "A"}, {2, "B"},    {3, "C"}, {4, "D"},  {5, "B"},       {6, "C"},       {7, "D"},
        {8, "B"}, {3002, "B"}, {0, "-"}, {-5, "-"}, {INT_MIN, "-"}, {INT_MAX, "D"},  // (INT_MAX - 1 - 4) % 3 == 2
    };
    // The rows hold bare names, so the expected text adds the folder that Path() puts in front.
    for (const auto& [stage, path] : cases)
        EXPECT_EQ(Played(stage), path == std::string("-") ? "-" : std::string("Settings/Stage/") + path) << stage;
}

TEST_F(StaticsStageTest, AnInactiveStageIsFoundByIdOnly) {
    Table(R"({"id":1,"index":1,"active":true,"path":"Stage_01"},
             {"id":2,"index":2,"active":false,"is_bonus":true,"path":"Stage_02"},
             {"id":3,"index":3,"active":true,"path":"Stage_03"})");

    const auto inactive = StaticsStage::Get(2);
    ASSERT_TRUE(inactive);
    EXPECT_FALSE(inactive->Active());
    EXPECT_TRUE(inactive->IsBonus());
    EXPECT_EQ(inactive->Index(), 2);
    EXPECT_EQ(inactive->Path(), "Settings/Stage/Stage_02");
    // Compares the objects themselves over several rounds of the loop: the two active stages are
    // used for stages 1 to 9, never the inactive one.
    for (std::int32_t stage = 1; stage < 10; ++stage) EXPECT_NE(StaticsStage::GetFromStage(stage), inactive) << stage;
    EXPECT_EQ(StaticsStage::Get(4), nullptr);
}

TEST_F(StaticsStageTest, TwoActiveStagesRepeatTheSecondFromStageTwoOn) {
    // The loop holds a single stage here, so each number after 1 lands on it, up to the largest
    // integer.
    Table(R"({"id":1,"index":1,"active":true,"path":"First"},{"id":2,"index":2,"active":true,"path":"Second"})");
    EXPECT_EQ(Played(1), "Settings/Stage/First");
    for (const std::int32_t stage : {2, 3, 4, 17, INT_MAX}) EXPECT_EQ(Played(stage), "Settings/Stage/Second") << stage;
}

TEST_F(StaticsStageTest, FewerThanTwoActiveStagesGiveNothingToPlay) {
    // One active stage is not enough even for stage 1, because nothing would be left to loop over.
    // The row can still be fetched by id, and no error is logged.
    Table(R"({"id":1,"index":1,"active":true,"path":"Only"},{"id":2,"index":2,"active":false,"path":"Off"})");
    EXPECT_EQ(Played(1), "-");
    EXPECT_EQ(Played(2), "-");
    EXPECT_TRUE(StaticsStage::Get(1));
    EXPECT_TRUE(errors().empty());
}

TEST_F(StaticsStageTest, AStageWithoutARowHasNoPlace) {
    const StageDef none;
    EXPECT_EQ(none.ID(), -1);
    EXPECT_EQ(none.Index(), -1);
    EXPECT_FALSE(none.Active());
    EXPECT_FALSE(none.IsBonus());
    // Without a row the path is really empty and does not carry the folder prefix.
    EXPECT_EQ(none.Path(), "");
}

TEST_F(StaticsStageTest, TheShippedTablePlaysSixStagesWithABonusInTheLoop) {
    // Uses the shipped table, so the checks below depend on its contents.
    Quillfern::Statics::Helper::Init(Quillfern::Statics::Parser::Create());
    Quillfern::Statics::Helper::Load();
    const auto first = StaticsStage::GetFromStage(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Path(), "Settings/Stage/Stage_01");
    // The place of the bonus stage is left open: one among stages 2 to 6 is enough. None of these
    // may be the first stage, which must not come round again.
    bool bonusInLoop = false;
    for (std::int32_t stage = 2; stage <= 6; ++stage) {
        const auto def = StaticsStage::GetFromStage(stage);
        ASSERT_TRUE(def) << stage;
        EXPECT_NE(def, first) << stage;
        bonusInLoop = bonusInLoop || def->IsBonus();
    }
    EXPECT_TRUE(bonusInLoop);
}

}  // namespace
}  // namespace Slime::Common::Statics
