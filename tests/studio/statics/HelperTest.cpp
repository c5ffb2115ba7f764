/*
 * Runs the whole loading path: Helper reads a versions document, fetches each listed table in its
 * version and hands it to the parser given to Init, which files the rows in DataBase. Most of
 * HelperTest works on small prepared content folders, while ShippedStaticsTest loads the game's
 * own tables and checks the rules their data has to keep. The order matters: choose the content,
 * start the runtime, call Init, then Load. Load reports through a listener, and the loaded state
 * belongs to the engine instance, so Restart() clears the way for another load.
 */
#include "studio/statics/Helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studio/statics/AbilityData.h"
#include "studio/statics/DataBase.h"
#include "studio/statics/Parser.h"
#include "studio/statics/RemoteConfig.h"
#include "studio/statics/RemoteConfigHelper.h"
#include "studio/statics/StageData.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Statics {
namespace {

using TYPE_BY = DataBase::TYPE_BY;

// Stands in for the game's parser and notes only the table names, so the order of loading can be
// checked without filing any rows.
class RecordingParser final : public IParser {
public:
    explicit RecordingParser(std::vector<std::string>& tables) : _tables(tables) {}
    void ParseStatic(std::string_view key, std::string_view) override { _tables.emplace_back(key); }

private:
    // Refers to the test's own vector, which must outlive the parser. Helper takes the parser
    // over, so the test could not ask it for the names afterwards.
    std::vector<std::string>& _tables;
};

class HelperTest : public RuntimeFixture {
protected:
    // The content folder is chosen before the runtime starts, so a test calls this first and uses
    // Helper after it.
    void Use(const char* contentSet) {
        UseContent(std::string(SLIME_SOURCE_DIR "/tests/studio/statics/content/") + contentSet);
        rt();
    }

    // Loads as the start-up does; none when the listener was not called.
    static std::optional<bool> StartUpLoad() {
        Helper::Init(Parser::CreateByTypeName(Parser::TYPE_NAME));
        std::optional<bool> result;
        // The listener writes to a local by reference, and the result is returned right after
        // Load. This relies on Load calling the listener before it returns.
        Helper::Load([&result](bool loaded) {
            result = loaded;
            if (loaded) DataBase::SetInitialized();
        });
        return result;
    }
};

TEST_F(HelperTest, LoadsListedTablesInDocumentOrderAndSkipsAbsentOnes) {
    Use("Tables");
    std::vector<std::string> tables;
    Helper::Init(std::make_unique<RecordingParser>(tables));
    std::optional<bool> result;
    Helper::Load([&result](bool loaded) { result = loaded; });
    EXPECT_EQ(result, true);
    EXPECT_EQ(tables, (std::vector<std::string>{"RemoteConfig", "StageData", "Unknown", "AbilityData"}));
    ASSERT_NE(Helper::staticVersionSet(), nullptr);
    // Five tables are listed but four reached the parser: a table without a document is skipped
    // without an error and stays in the set.
    EXPECT_EQ(Helper::staticVersionSet()->size(), 5u);
    EXPECT_TRUE(errors().empty());
}

TEST_F(HelperTest, TheGameParserFilesEveryLoadedTable) {
    Use("Tables");
    EXPECT_EQ(StartUpLoad(), true);
    EXPECT_TRUE(DataBase::Initialized());

    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(RemoteConfig::IS_ON), "0") << "version \"2\" is read";
    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(RemoteConfig::IS_INTERVAL), "45");
    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(RemoteConfig::IS_N_SECSHOW), "90;3");

    // Ids stand in the order in which they were first read, not sorted, and the second row with id
    // 1 adds no entry.
    EXPECT_EQ(DataBase::GetIds<StageData>(), (std::vector<int>{1, 7, 3}));
    EXPECT_EQ(DataBase::Get<StageData>(1)->path, "Stage_A2") << "the later of two rows with id 1";
    EXPECT_FALSE(DataBase::Get<StageData>(1)->active);
    const auto seven = DataBase::Get<StageData>(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->index, 2);
    EXPECT_TRUE(seven->active);
    EXPECT_TRUE(seven->is_bonus);
    // Fields of the wrong type do not cost the row its place: it is filed with default values, and
    // a number given as path becomes text.
    const auto wrongTyped = DataBase::Get<StageData>(3);
    ASSERT_NE(wrongTyped, nullptr);
    EXPECT_EQ(wrongTyped->index, 0);
    EXPECT_FALSE(wrongTyped->active);
    EXPECT_FALSE(wrongTyped->is_bonus);
    EXPECT_EQ(wrongTyped->path, "12");

    const auto step = DataBase::Get<AbilityData>(1001);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->ability_type, 10);
    EXPECT_FLOAT_EQ(step->ability_value, 1.5f);
    EXPECT_EQ(step->upgrade_price, 1000);
    EXPECT_EQ(DataBase::GetCount<AbilityData>(), 2);

    ASSERT_EQ(errors().size(), 1u) << "the two rows of StageData that are not objects";
    EXPECT_NE(errors()[0].find("StageData"), std::string::npos);
}

TEST_F(HelperTest, TablesWithoutRowsAreReportedAndTheLoadStillSucceeds) {
    Use("BadTables");
    // An empty table is logged but does not fail the load; only the versions document decides
    // that, as the next test shows.
    EXPECT_EQ(StartUpLoad(), true);
    EXPECT_EQ(errors(), (std::vector<std::string>{"Static - StageData이 비어있습니다.",
                                                  "Static - AbilityData이 비어있습니다.",
                                                  "Static - RemoteConfig이 비어있습니다."}));
    EXPECT_TRUE(DataBase::GetValues<StageData>(TYPE_BY::ID).empty());
    EXPECT_TRUE(DataBase::GetValues<AbilityData>(TYPE_BY::ID).empty());
    // A missing row gives nullopt, which a caller can tell apart from a value that is an empty
    // string.
    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(RemoteConfig::IS_ON), std::nullopt);
}

TEST_F(HelperTest, AMissingOrMalformedVersionsDocumentFailsTheLoad) {
    for (const char* contentSet : {"NotObject", "NoSuchFolder"}) {
        const size_t before = errors().size();
        Use(contentSet);
        EXPECT_EQ(StartUpLoad(), false) << contentSet;
        EXPECT_FALSE(DataBase::Initialized()) << contentSet;
        EXPECT_TRUE(DataBase::GetValues<StageData>(TYPE_BY::ID).empty()) << contentSet;
        EXPECT_EQ(Helper::staticVersionSet(), nullptr) << contentSet;
        EXPECT_EQ(errors().size(), before + 1) << contentSet;
        // Each content set needs a new engine instance, because Use picks the folder before it
        // starts the runtime.
        Restart();
    }
}

TEST_F(HelperTest, LoadBeforeInitReportsFailure) {
    Use("Tables");
    EXPECT_EQ(Helper::singleton(), nullptr);
    std::optional<bool> result;
    Helper::Load([&result](bool loaded) { result = loaded; });
    // The listener is called on failure too, so a caller waiting for the result is not left
    // hanging.
    EXPECT_EQ(result, false);
    Helper::Init(nullptr);
    // A null parser gives Load nothing to work with. It is called without a listener here, which
    // is allowed.
    Helper::Load();
    EXPECT_EQ(errors().size(), 2u);
    EXPECT_EQ(DataBase::GetCount<StageData>(), 0);
}

TEST_F(HelperTest, LoadDataReadsOneTableDocumentByNameAndVersion) {
    Use("Tables");
    std::string text;
    EXPECT_TRUE(Helper::LoadData("RemoteConfig", 2, text));
    EXPECT_NE(text.find("90;3"), std::string::npos);
    EXPECT_TRUE(Helper::LoadData("RemoteConfig", 1, text));
    EXPECT_NE(text.find("stale version"), std::string::npos);
    // A failed read must leave the output argument alone, so it is given a marker that both
    // failing calls have to preserve.
    text = "untouched";
    EXPECT_FALSE(Helper::LoadData("RemoteConfig", 3, text));
    EXPECT_FALSE(Helper::LoadData("Absent", 1, text));
    EXPECT_EQ(text, "untouched");
}

// The tables the game ships with.
class ShippedStaticsTest : public RuntimeFixture {
protected:
    void SetUp() override {
        rt();
        Helper::Init(Parser::CreateByTypeName(Parser::TYPE_NAME));
        Helper::Load([this](bool loaded) { _loaded = loaded; });
    }
    // Starts as false, so a listener that was never called fails LoadCleanly just like a failed
    // load.
    bool _loaded = false;
};

TEST_F(ShippedStaticsTest, LoadCleanly) {
    EXPECT_TRUE(_loaded);
    EXPECT_TRUE(errors().empty());
    EXPECT_TRUE(warnings().empty());
}

TEST_F(ShippedStaticsTest, StagesGiveAPlayedOnceFirstStageAndALoopWithABonusStage) {
    std::vector<std::shared_ptr<StageData>> active;
    for (const auto& stage : DataBase::GetValues<StageData>(TYPE_BY::ID))
        if (stage->active) active.push_back(stage);
    // Orders stages by index, with the id settling ties, so the result does not depend on the
    // order of the rows.
    std::sort(active.begin(), active.end(), [](const auto& a, const auto& b) {
        return a->index != b->index ? a->index < b->index : a->id < b->id;
    });
    // An assertion rather than an expectation, because front() and begin() + 1 below need a list
    // that is not empty.
    ASSERT_GE(active.size(), 6u);
    EXPECT_FALSE(active.front()->is_bonus) << "the first stage is played once, outside the loop";
    EXPECT_GE(std::count_if(active.begin() + 1, active.end(), [](const auto& s) { return s->is_bonus; }), 1);
    std::vector<std::string> paths;
    for (const auto& stage : active) {
        EXPECT_FALSE(stage->path.empty()) << stage->id;
        EXPECT_EQ(stage->path.find('/'), std::string::npos) << "relative to Settings/Stage/: " << stage->path;
        paths.push_back(stage->path);
    }
    // Sorting puts equal paths side by side, which is the only place where adjacent_find can see
    // them.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(std::adjacent_find(paths.begin(), paths.end()), paths.end()) << "every stage has its own settings";
}

TEST_F(ShippedStaticsTest, EachAbilityKindHasABaseStepAndTwentyStepsOfGrowingPrice) {
    std::map<int, std::vector<std::shared_ptr<AbilityData>>> groups;
    for (const auto& step : DataBase::GetValuesToList<AbilityData>(TYPE_BY::ID)) groups[step->ability_type].push_back(step);
    ASSERT_EQ(groups.size(), 3u);
    for (int type : {10, 11, 12}) {
        auto& steps = groups[type];
        std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
            return a->index != b->index ? a->index < b->index : a->id < b->id;
        });
        // 21 is the base step with index 0 plus twenty upgrades. It also guards front() below,
        // since groups[type] creates an empty list for a kind that is absent.
        ASSERT_GE(steps.size(), 21u) << type;
        EXPECT_EQ(steps.front()->index, 0) << type;
        // Starts at 1 so that each step has one before it. Index and price must grow strictly, so
        // two steps with the same index or price fail, and the base step's own value is left out
        // of the check against zero.
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_GT(steps[i]->index, steps[i - 1]->index) << type;
            EXPECT_GT(steps[i]->upgrade_price, steps[i - 1]->upgrade_price) << type << " step " << i;
            EXPECT_GT(steps[i]->ability_value, 0.0f) << type << " step " << i;
        }
    }
    EXPECT_FLOAT_EQ(groups[12].front()->ability_value, 1.0f) << "the experience factor of a slime without upgrades";
}

TEST_F(ShippedStaticsTest, RemoteConfigHoldsTheAdvertisingValues) {
    // Values are compared as text, since one entry such as "60;2" can hold two numbers.
    const std::pair<std::string_view, const char*> expected[] = {
        {RemoteConfig::IS_ON, "1"},        {RemoteConfig::IS_START_LV, "2"}, {RemoteConfig::IS_INTERVAL, "30"},
        {RemoteConfig::IS_N_SECSHOW, "60;2"}, {RemoteConfig::IS_EG_INTER, "45"}, {RemoteConfig::IS_LOBBY_WAIT, "5"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(key), value) << key;
}

}  // namespace
}  // namespace Quillfern::Statics
