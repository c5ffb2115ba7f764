/*
 * Checks how upgrade levels are counted per kind, written to the save and read back. Some tests
 * drive a stage directly, some go through Save and compare the text stored under "save_stage", and
 * some hand JSON text to OnLoad and read the levels off the result. The error log kept by the
 * fixture shows whether bad input was reported or passed over in silence.
 */
#include "game/data/SaveData_Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "studio/core/FileSaveUtil.h"
#include "tests/support/RuntimeFixture.h"

namespace Slime::Common::SaveData {
namespace {

using Quillfern::Core::FileSaveUtil;
using UpgradeType = SaveData_Stage::UpgradeType;

class SaveData_StageTest : public RuntimeFixture {
protected:
    SaveData_StageTest() { rt(); }

    // Works on a node in memory, so no file is touched. The ordered JSON type keeps keys in
    // insertion order, which makes the exact text comparable.
    std::string Written(const SaveData_Stage& stage) {
        nlohmann::ordered_json node = nlohmann::ordered_json::object();
        stage.OnSave(node);
        return node.dump();
    }
    // The node dies when this returns, so OnLoad must take what it needs out of it during the
    // call. The text must be well-formed JSON, since parse throws otherwise.
    std::unique_ptr<SaveData_Stage> Loaded(const char* text) {
        auto stage = std::make_unique<SaveData_Stage>();
        const nlohmann::ordered_json node = nlohmann::ordered_json::parse(text);
        stage->OnLoad(&node);
        return stage;
    }
};

TEST_F(SaveData_StageTest, LevelsCountUpPerKind) {
    SaveData_Stage stage;
    EXPECT_EQ(stage.GetUpgradeIndex(UpgradeType::Time), 0);
    EXPECT_EQ(stage.AddUpgrade(UpgradeType::Time), 1);
    EXPECT_EQ(stage.AddUpgrade(UpgradeType::Time), 2);
    EXPECT_EQ(stage.AddUpgrade(UpgradeType::Exp), 1);
    EXPECT_EQ(stage.GetUpgradeIndex(UpgradeType::Time), 2);
    EXPECT_EQ(stage.GetUpgradeIndex(UpgradeType::StartLevel), 0);
    stage.ClearUpgrade();
    EXPECT_EQ(stage.GetUpgradeIndex(UpgradeType::Time), 0);
    // Counting restarts after a clear: the result is 1, not 3.
    EXPECT_EQ(stage.AddUpgrade(UpgradeType::Time), 1);
}

TEST_F(SaveData_StageTest, WritesOneElementPerKindInTheOrderTheyWereBought) {
    SaveData_Stage stage;
    stage.Load();
    stage.Save();
    EXPECT_EQ(FileSaveUtil::Load("save_stage"), R"({"upgrade_dict":[]})");
    // Exp comes first although its number is higher, so "2" stands before "0" in the list. The
    // three purchases of StartLevel fold into one element with index 3.
    stage.AddUpgrade(UpgradeType::Exp);
    for (int i = 0; i < 3; ++i) stage.AddUpgrade(UpgradeType::StartLevel);
    stage.Save();
    EXPECT_EQ(FileSaveUtil::Load("save_stage"),
              R"({"upgrade_dict":[{"type":"2", "index":"1"}, {"type":"0", "index":"3"}]})");
    stage.ClearUpgrade();
    stage.Save();
    EXPECT_EQ(FileSaveUtil::Load("save_stage"), R"({"upgrade_dict":[]})");
}

TEST_F(SaveData_StageTest, ReadsElementsByTypeSkippingUnknownAndLettingTheLastWin) {
    // Numbers and numeric strings are both accepted. Type 1 has no index, so it reads as level 0
    // but still gets a place in the list. Type 2 is read as 4 and then as 5.
    const auto stage = Loaded(R"({"upgrade_dict":[
        {"type":"0", "index":"3"}, {"type":-1, "index":9}, {"type":1},
        {"index":8}, {"type":2, "index":"4"}, {"type":"2", "index":5}]})");
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(stage->GetUpgradeIndex(UpgradeType::StartLevel), 3);
    EXPECT_EQ(stage->GetUpgradeIndex(UpgradeType::Time), 0);
    EXPECT_EQ(stage->GetUpgradeIndex(UpgradeType::Exp), 5);
    EXPECT_EQ(stage->GetUpgradeIndex(UpgradeType::Unknown), 0);
    // The kinds keep the order in which they first appeared.
    EXPECT_EQ(Written(*stage),
              R"({"upgrade_dict":[{"type":"0","index":"3"},{"type":"1","index":"0"},{"type":"2","index":"5"}]})");
}

TEST_F(SaveData_StageTest, UnreadableEntriesAreSkippedWithOneLoggedLine) {
    struct Case {
        const char* what;
        const char* text;
        int startLevel;
        size_t errors;
    };
    // A missing list is silent, while a list of the wrong shape logs an error. In the third case
    // five bad elements share a single error, and the good one after them still sets level 2.
    const Case cases[] = {
        {"no list", R"({})", 0, 0},
        {"list is no array", R"({"upgrade_dict":{"type":"0"}})", 0, 1},
        {"elements of every wrong kind", R"({"upgrade_dict":[1, "x", null, {"type":"zero", "index":1},
            {"type":0, "index":"many"}, {"type":0, "index":2}]})", 2, 1},
        {"a bad entry keeps the level read before", R"({"upgrade_dict":[{"type":0, "index":4}, {"type":0, "index":[1]}]})", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log grows across the cases, so each one is measured against its size beforehand.
        const size_t before = errors().size();
        const auto stage = Loaded(c.text);
        EXPECT_EQ(stage->GetUpgradeIndex(UpgradeType::StartLevel), c.startLevel);
        EXPECT_EQ(errors().size(), before + c.errors);
    }
}

TEST_F(SaveData_StageTest, WithoutAFileThereAreNoUpgradeLevels) {
    SaveData_Stage stage;
    stage.Load();
    EXPECT_TRUE(stage.IsLoaded());
    for (UpgradeType type : {UpgradeType::StartLevel, UpgradeType::Time, UpgradeType::Exp})
        EXPECT_EQ(stage.GetUpgradeIndex(type), 0);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace Slime::Common::SaveData
