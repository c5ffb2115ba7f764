/*
 * Feeds small JSON tables to DataBase::Parse and reads the rows back by id, by key or as lists.
 * The first element of a table is a header whose columns decide whether rows are filed by id, by
 * key or both; each later object becomes one shared row in those indexes. Each row type has its
 * own indexes, and they last as long as the engine instance, so a second Parse adds to the first
 * and a restart empties them. Input that gives no rows, or is partly unusable, shows up as logged
 * errors and empty results, not as exceptions.
 */
#include "studio/statics/DataBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "studio/statics/AbilityData.h"
#include "studio/statics/RemoteConfig.h"
#include "studio/statics/StageData.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Statics {
namespace {

using TYPE_BY = DataBase::TYPE_BY;

class DataBaseTest : public RuntimeFixture {
protected:
    void SetUp() override { rt(); }

    // A table with the header {"id", "key"} and the given rows.
    static std::string Table(const std::string& rows) { return R"([{"id": "int", "key": "string"}, )" + rows + "]"; }

    // Takes the ids from the rows themselves, not from the id index, so it also works for tables
    // that are filed by key alone.
    template <class T>
    static std::vector<int> IdsOfValues(TYPE_BY by) {
        std::vector<int> ids;
        for (const auto& row : DataBase::GetValues<T>(by)) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(DataBaseTest, StageFieldsReadNumbersAndBooleansFromAnyJsonForm) {
    struct Case {
        const char* row;
        int index;
        bool active;
        bool isBonus;
        const char* path;
    };
    // Numbers may come as text and lose their fraction ("2.9" gives 2); text that is no number, or
    // a value too large for int such as 99999999999, gives 0. For booleans, empty text and "false"
    // in any case are false and other text is true, so "x" reads as true. Arrays, objects and null
    // fall back to the default.
    const Case cases[] = {
        {R"({"id": 1, "index": 3, "active": true, "is_bonus": false, "path": "Stage_01"})", 3, true, false, "Stage_01"},
        {R"({"id": 1, "index": "3", "active": "TRUE", "is_bonus": "False"})", 3, true, false, ""},
        {R"({"id": 1, "index": " -7 ", "active": "yes", "is_bonus": ""})", -7, true, false, ""},
        {R"({"id": 1, "index": "2.9", "active": 1, "is_bonus": 0})", 2, true, false, ""},
        {R"({"id": 1, "index": "abc", "active": "false", "is_bonus": "x"})", 0, false, true, ""},
        {R"({"id": 1, "index": 4.5, "path": 12})", 4, false, false, "12"},
        {R"({"id": 1, "index": {"a": 1}, "active": [true], "is_bonus": null, "path": ["x"]})", 0, false, false, ""},
        {R"({"id": 1, "index": 99999999999})", 0, false, false, ""},
        {R"({"id": 1})", 0, false, false, ""},
    };
    for (const Case& c : cases) {
        // The cases reuse id 1, so each row replaces the one before. Members missing from a row
        // read as defaults and do not keep the values of the earlier row.
        DataBase::Parse<StageData>(Table(c.row));
        const std::shared_ptr<StageData> stage = DataBase::Get<StageData>(1);
        ASSERT_NE(stage, nullptr) << c.row;
        EXPECT_EQ(stage->index, c.index) << c.row;
        EXPECT_EQ(stage->active, c.active) << c.row;
        EXPECT_EQ(stage->is_bonus, c.isBonus) << c.row;
        EXPECT_EQ(stage->path, c.path) << c.row;
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(DataBaseTest, AbilityAndRemoteConfigFieldsFollowTheSameReadings) {
    // A comma in a number is taken as a thousands separator, so "1,000" is 1000, while "lots"
    // gives 0 without an error.
    DataBase::Parse<AbilityData>(Table(
        R"({"id": 10, "ability_type": "12", "ability_value": "0.1", "index": "1", "upgrade_price": "1,000"},
           {"id": 11, "ability_type": 11.0, "ability_value": 2, "index": 2, "upgrade_price": "lots"})"));
    const auto first = DataBase::Get<AbilityData>(10);
    const auto second = DataBase::Get<AbilityData>(11);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ability_type, 12);
    EXPECT_FLOAT_EQ(first->ability_value, 0.1f);
    EXPECT_EQ(first->index, 1);
    EXPECT_EQ(first->upgrade_price, 1000);
    EXPECT_EQ(second->ability_type, 11);
    EXPECT_FLOAT_EQ(second->ability_value, 2.0f);
    EXPECT_EQ(second->upgrade_price, 0);

    // The value column is text: the JSON number 30 is kept as "30" and true as "true".
    DataBase::Parse<RemoteConfig>(Table(R"({"id": 1, "key": "IS_INTERVAL", "value": 30},
                                           {"id": 2, "key": "IS_ON", "value": true},
                                           {"id": 3, "key": "IS_N_SECSHOW", "value": "60;2"})"));
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_INTERVAL")->value, "30");
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON")->value, "true");
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_N_SECSHOW")->value, "60;2");
}

TEST_F(DataBaseTest, DocumentsWithoutRowsLogOnceAndFileNothing) {
    // Covers empty text, a table with no rows, a lone header, other JSON types, broken JSON, and a
    // JSON string that merely contains brackets. They share one message, which names the row type.
    const char* documents[] = {"",   "[]",      R"([{"id": "int", "key": "string"}])", "{}", R"({"id": 1})",
                               "42", "null",    "not json",                            "[{\"id\": 1}, ",
                               "\"[]\""};
    for (const char* document : documents) {
        const size_t before = errors().size();
        DataBase::Parse<StageData>(document);
        ASSERT_EQ(errors().size(), before + 1) << document;
        EXPECT_EQ(errors().back(), "Static - StageData이 비어있습니다.") << document;
    }
    EXPECT_EQ(DataBase::GetCount<StageData>(), 0);
    EXPECT_TRUE(DataBase::GetIds<StageData>().empty());
    EXPECT_TRUE(DataBase::GetKeys<StageData>().empty());
    EXPECT_TRUE(DataBase::GetValues<StageData>(TYPE_BY::ID).empty());
    EXPECT_TRUE(DataBase::GetValuesToList<StageData>(TYPE_BY::KEY).empty());
}

TEST_F(DataBaseTest, TheHeaderDecidesWhichIndexesExist) {
    DataBase::Parse<RemoteConfig>(R"([{"id": "int", "value": "string"},
                                      {"id": 1, "key": "IS_ON", "value": "1"}])");
    // The header has no key column, so there is no key index, yet the row's own key is still
    // filled in.
    EXPECT_EQ(DataBase::Get<RemoteConfig>(1)->key, "IS_ON") << "the key is still read into the row";
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON"), nullptr);
    EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("IS_ON"));
    EXPECT_TRUE(DataBase::GetKeys<RemoteConfig>().empty());
    EXPECT_TRUE(DataBase::GetValues<RemoteConfig>(TYPE_BY::KEY).empty());

    DataBase::Parse<StageData>(R"([{"key": "string"}, {"id": 5, "key": "first"}])");
    EXPECT_EQ(DataBase::Get<StageData>(5), nullptr);
    // GetCount counts filed ids, so a table filed by key alone has a count of 0 although its rows
    // can be found.
    EXPECT_EQ(DataBase::GetCount<StageData>(), 0);
    EXPECT_TRUE(DataBase::GetValues<StageData>(TYPE_BY::ID).empty());
    ASSERT_NE(DataBase::Get<StageData>("first"), nullptr);
    EXPECT_EQ(DataBase::Get<StageData>("first")->id, 5);
    EXPECT_EQ(IdsOfValues<StageData>(TYPE_BY::KEY), std::vector<int>{5});
    EXPECT_TRUE(errors().empty());
}

TEST_F(DataBaseTest, AHeaderWithNeitherIdNorKeyIsReportedAndFilesNothing) {
    // The second document has an array where the header object belongs; it is treated like a
    // header without either column. The row that follows is not filed, although it has both an id
    // and a key.
    for (const char* document : {R"([{"value": "string"}, {"id": 1, "key": "a"}])", R"([[], {"id": 1, "key": "a"}])"}) {
        DataBase::Parse<RemoteConfig>(document);
        EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0) << document;
        EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("a")) << document;
    }
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(DataBaseTest, LaterRowsWinTheirIdButEveryRowKeepsItsKey) {
    DataBase::Parse<StageData>(Table(R"({"id": 1, "key": "a", "path": "A"},
                                        {"id": 2, "key": "b", "path": "B"},
                                        {"id": 1, "key": "c", "path": "C"})"));
    EXPECT_EQ(DataBase::Get<StageData>(1)->path, "C");
    EXPECT_EQ(DataBase::Get<StageData>("a")->path, "A");
    EXPECT_EQ(DataBase::Get<StageData>("c")->path, "C");
    // Compares the pointers, not the contents: one row object is filed under both its id and its
    // key.
    EXPECT_EQ(DataBase::Get<StageData>("c"), DataBase::Get<StageData>(1)) << "both indexes share the row";
    // Three rows give two ids but three keys, because the third row takes over id 1 while the
    // first stays reachable as "a".
    EXPECT_EQ(DataBase::GetCount<StageData>(), 2);
    EXPECT_EQ(DataBase::GetIds<StageData>(), (std::vector<int>{1, 2})) << "a replaced id keeps its place";
    EXPECT_EQ(DataBase::GetKeys<StageData>(), (std::vector<std::string>{"a", "b", "c"}));
    std::vector<std::string> paths;
    for (const auto& stage : DataBase::GetValuesToList<StageData>(TYPE_BY::ID)) paths.push_back(stage->path);
    // "C" stands first because it took over the place of the row it replaced, not the place where
    // it was read.
    EXPECT_EQ(paths, (std::vector<std::string>{"C", "B"}));
}

TEST_F(DataBaseTest, OnlyPositiveIdsAndNonEmptyKeysAreFiled) {
    // Ids are read by the same number rules as other fields: "7" and " 8 " become 7 and 8, and 9.8
    // becomes 9. A result of 0 or less, including "x" and a missing id, leaves the row out of the
    // id index, but a non-empty key still files it.
    DataBase::Parse<StageData>(Table(R"({"id": "7", "path": "seven"},
                                        {"id": " 8 ", "path": "eight"},
                                        {"id": 9.8, "path": "nine"},
                                        {"id": 0, "key": "zero", "path": "zero"},
                                        {"id": -3, "path": "negative"},
                                        {"id": "x", "key": "", "path": "unparsable"},
                                        {"key": "keyOnly", "path": "keyOnly"})"));
    EXPECT_EQ(DataBase::Get<StageData>(7)->path, "seven");
    EXPECT_EQ(DataBase::Get<StageData>(7)->id, 7);
    EXPECT_EQ(DataBase::Get<StageData>(8)->path, "eight");
    EXPECT_EQ(DataBase::Get<StageData>(9)->path, "nine");
    EXPECT_EQ(DataBase::GetIds<StageData>(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(DataBase::Get<StageData>(0), nullptr);
    EXPECT_EQ(DataBase::Get<StageData>(-3), nullptr);
    EXPECT_EQ(DataBase::Get<StageData>("zero")->path, "zero");
    EXPECT_EQ(DataBase::Get<StageData>("keyOnly")->id, 0);
    EXPECT_EQ(DataBase::GetKeys<StageData>(), (std::vector<std::string>{"zero", "keyOnly"}));
    EXPECT_FALSE(DataBase::ContainsKey<StageData>(""));
}

TEST_F(DataBaseTest, RowsThatAreNotObjectsAreSkippedWithOneError) {
    DataBase::Parse<StageData>(Table(R"(5, "row", [1, 2], null, true, {"id": 2, "key": "two"})"));
    EXPECT_EQ(DataBase::GetIds<StageData>(), std::vector<int>{2});
    EXPECT_EQ(DataBase::GetKeys<StageData>(), std::vector<std::string>{"two"});
    // Five bad rows give one error for the table, not one each, and the valid row after them is
    // still filed.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("StageData"), std::string::npos);
}

TEST_F(DataBaseTest, ASecondParseAddsToAndOverwritesTheFirst) {
    DataBase::Parse<StageData>(Table(R"({"id": 1, "path": "A"}, {"id": 2, "path": "B"})"));
    // Holding the shared pointer over the second Parse shows that a row is replaced by a new
    // object and not edited in place.
    const std::shared_ptr<StageData> kept = DataBase::Get<StageData>(1);
    DataBase::Parse<StageData>(Table(R"({"id": 1, "path": "A2"}, {"id": 3, "path": "C"})"));
    EXPECT_EQ(DataBase::GetIds<StageData>(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(DataBase::Get<StageData>(1)->path, "A2");
    EXPECT_EQ(kept->path, "A") << "a row someone holds outlives its replacement";
}

TEST_F(DataBaseTest, TypesHaveTheirOwnIndexes) {
    DataBase::Parse<StageData>(Table(R"({"id": 1, "key": "shared"})"));
    EXPECT_EQ(DataBase::Get<AbilityData>(1), nullptr);
    EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("shared"));
    EXPECT_EQ(DataBase::GetCount<AbilityData>(), 0);
}

TEST_F(DataBaseTest, AbsentRowsAndUnknownSelectorsGiveEmptyResults) {
    EXPECT_TRUE(DataBase::GetValues<StageData>(TYPE_BY::ID).empty());
    DataBase::Parse<StageData>(Table(R"({"id": 1, "key": "a"})"));
    EXPECT_EQ(DataBase::Get<StageData>(2), nullptr);
    EXPECT_EQ(DataBase::Get<StageData>("b"), nullptr);
    // The cast makes a selector that is neither ID nor KEY; such a value gives an empty list, not
    // a fallback to one of the indexes.
    EXPECT_TRUE(DataBase::GetValues<StageData>(static_cast<TYPE_BY>(2)).empty());
    EXPECT_TRUE(DataBase::GetValuesToList<StageData>(static_cast<TYPE_BY>(-1)).empty());
}

TEST_F(DataBaseTest, TheRegistryBelongsToTheEngineInstance) {
    DataBase::Parse<StageData>(Table(R"({"id": 1, "key": "a"})"));
    // Parsing does not set this flag by itself. The code that runs the load calls SetInitialized
    // once it has succeeded.
    EXPECT_FALSE(DataBase::Initialized());
    DataBase::SetInitialized();
    EXPECT_TRUE(DataBase::Initialized());

    Restart();
    rt();
    // Both the flag and the rows are gone, so a restarted engine has to load its tables again.
    EXPECT_FALSE(DataBase::Initialized());
    EXPECT_EQ(DataBase::GetCount<StageData>(), 0);
    EXPECT_FALSE(DataBase::ContainsKey<StageData>("a"));
}

}  // namespace
}  // namespace Quillfern::Statics
