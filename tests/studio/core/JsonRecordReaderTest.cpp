/*
 * Reads JSON members into typed fields and checks which conversions are accepted. A record lists
 * its fields once in Serialize, and the same function serves JsonRecordReader for loading and
 * JsonRecordWriter for saving. Members that are absent leave the field alone, while those that
 * cannot be read are collected by name in the reader's problems.
 */
#include "studio/core/JsonRecordReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "studio/core/JsonRecordWriter.h"
#include "studio/core/JsonTextWriter.h"

namespace Quillfern::Core {
namespace {

using Json = nlohmann::ordered_json;

// The initial values are recognisable, so a test can tell an untouched field from one that was
// read.
struct Record {
    std::int32_t count = -1;
    bool flag = false;
    std::string name = "default";
    std::vector<std::int32_t> numbers{0, 0};
    std::vector<bool> flags{false};

    // The archive type decides the direction. The names given here are the JSON keys, and the call
    // order sets the order of the written text.
    template <class A>
    void Serialize(A& a) {
        a.Field("count", count);
        a.Field("flag", flag);
        a.Field("name", name);
        a.Field("numbers", numbers);
        a.Field("flags", flags);
    }
};

TEST(JsonRecordReaderTest, IntegersComeFromNumbersOrStringsHoldingThem) {
    struct Case {
        const char* json;
        bool reads;
        std::int32_t value;
    };
    // Fractions are cut toward zero, so -2.9 reads as -2. A string may have blanks around the
    // number, but "12abc" fails because text is left over. 2147483648 is one past the 32-bit
    // maximum and is refused, not wrapped.
    const Case cases[] = {
        {"120", true, 120},          {"\"120\"", true, 120},        {"\" -7 \"", true, -7},
        {"\"+3\"", true, 3},         {"2.9", true, 2},              {"-2.9", true, -2},
        {"\"1e3\"", true, 1000},     {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483648},
        {"2147483648", false, 0},    {"\"99999999999\"", false, 0}, {"1e300", false, 0},
        {"\"abc\"", false, 0},       {"\"\"", false, 0},            {"\"12abc\"", false, 0},
        {"true", false, 0},          {"null", false, 0},            {"[1]", false, 0},
        {"{}", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::int32_t value = 0;
        EXPECT_EQ(JsonRecordReader::TryRead(Json::parse(c.json), value), c.reads);
        EXPECT_EQ(value, c.value);
    }
}

TEST(JsonRecordReaderTest, MissingMembersKeepTheirDefaultsAndUnreadableOnesAreNamed) {
    Record record;
    const Json node = Json::parse(R"({"count":"12", "flag":"TRUE", "name":5, "numbers":[1, "x", 3], "flags":"no"})");
    JsonRecordReader reader(node);
    record.Serialize(reader);
    EXPECT_EQ(record.count, 12);
    EXPECT_TRUE(record.flag);
    EXPECT_EQ(record.name, "5");
    // The unreadable "x" becomes 0 and keeps its position, so later elements do not shift. The
    // array is still named as a problem, although its other elements were read.
    EXPECT_EQ(record.numbers, (std::vector<std::int32_t>{1, 0, 3}));
    // A member that is not an array at all leaves the default vector as it was.
    EXPECT_EQ(record.flags, std::vector<bool>{false});
    EXPECT_EQ(reader.problems(), (std::vector<std::string>{"numbers", "flags"}));
    EXPECT_EQ(reader.DescribeProblems(), R"(numbers ([1, "x", 3]), flags ("no"))");

    Record untouched;
    const Json empty = Json::object();
    JsonRecordReader none(empty);
    untouched.Serialize(none);
    EXPECT_EQ(untouched.count, -1);
    EXPECT_EQ(untouched.name, "default");
    EXPECT_TRUE(none.problems().empty());
}

TEST(JsonRecordReaderTest, ReadsBackWhatTheWriterWrote) {
    // The values differ from the defaults in all five fields, so a field the reader skipped would
    // show up in the copy. The empty name must replace "default" too.
    Record record;
    record.count = 7;
    record.flag = true;
    record.name = "";
    record.numbers = {4, -5, 6};
    record.flags = {true, false};
    Json node = Json::object();
    JsonRecordWriter writer(node);
    record.Serialize(writer);
    EXPECT_EQ(JsonTextWriter::Write(node),
              R"({"count":7, "flag":true, "name":"", "numbers":[4, -5, 6], "flags":[true, false]})");

    Record copy;
    JsonRecordReader reader(node);
    copy.Serialize(reader);
    EXPECT_EQ(copy.count, 7);
    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(copy.name, "");
    EXPECT_EQ(copy.numbers, record.numbers);
    EXPECT_EQ(copy.flags, record.flags);
}

}  // namespace
}  // namespace Quillfern::Core
