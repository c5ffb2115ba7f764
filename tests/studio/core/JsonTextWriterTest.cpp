/*
 * Compares the exact text JsonTextWriter produces for small JSON trees, including its spacing,
 * escaping and handling of invalid UTF-8.
 */
#include "studio/core/JsonTextWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillfern::Core {
namespace {

using Json = nlohmann::ordered_json;

TEST(JsonTextWriterTest, SeparatesMembersAndElementsWithACommaAndASpace) {
    struct Case {
        Json node;
        const char* text;
    };
    // ordered_json keeps insertion order, so "z" stays ahead of "a". A space follows the comma but
    // not the colon.
    const Case cases[] = {
        {Json::object(), "{}"},
        {Json::array(), "[]"},
        {Json{{"coin", "120"}, {"gem", "0"}, {"stage", "1"}}, R"({"coin":"120", "gem":"0", "stage":"1"})"},
        {Json{{"z", 1}, {"a", Json::array({true, nullptr, 2.5})}}, R"({"z":1, "a":[true, null, 2.5]})"},
        {Json{{"nested", Json{{"k", Json::object()}}}}, R"({"nested":{"k":{}}})"},
        {Json{{"quote\"", "line\nbreak"}}, R"({"quote\"":"line\nbreak"})"},
        {Json{{"name", "슬라임"}}, R"({"name":"슬라임"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonTextWriter::Write(c.node), c.text);
}

TEST(JsonTextWriterTest, WritesTextThatIsNotUtf8WithReplacementCharacters) {
    // The byte FF cannot occur in UTF-8 and comes out as U+FFFD, the bytes EF BF BD. The literal
    // is split because "b" would otherwise be read as part of the hex escape.
    const Json node = {{"name", std::string("a\xFF" "b")}};
    EXPECT_EQ(JsonTextWriter::Write(node), "{\"name\":\"a\xEF\xBF\xBD" "b\"}");
}

}  // namespace
}  // namespace Quillfern::Core
