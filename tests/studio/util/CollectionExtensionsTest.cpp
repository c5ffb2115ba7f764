/*
 * Exercises helpers for lists, text parsing and shuffling. Parsers take a fallback and return it
 * when the text as a whole is not a valid value, and the list parsers build on the same idea but
 * drop bad parts. The shuffles run with the engine started; the other helpers work without it.
 */
#include "studio/util/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

// A failed lookup returns false and also overwrites the output with the type's default, so no
// stale value survives.
TEST(CollectionExtensionsTest, TryGetValueChecksTheIndexAndResetsTheValue) {
    const std::vector<int> list{4, 5, 6};
    const std::vector<int>* missing = nullptr;
    const struct {
        const std::vector<int>* list;
        int index;
        bool found;
        int value;
    } cases[] = {
        {&list, 0, true, 4}, {&list, 2, true, 6}, {&list, 3, false, 0}, {&list, -1, false, 0}, {missing, 0, false, 0}};
    for (const auto& c : cases) {
        // Starts at 99, which is in no case's expected result, so a value left untouched would
        // show.
        int value = 99;
        EXPECT_EQ(CollectionExtensions::TryGetValue(c.list, c.index, value), c.found) << c.index;
        EXPECT_EQ(value, c.value) << c.index;
    }
    std::string text = "stale";
    EXPECT_FALSE(CollectionExtensions::TryGetValue(std::vector<std::string>{"a"}, 1, text));
    EXPECT_EQ(text, "");
    // For three elements, 2 is the last valid index and 3 the first one outside.
    EXPECT_TRUE(CollectionExtensions::IsWithinRange(list, 2));
    EXPECT_TRUE(CollectionExtensions::IsOutOfRange(list, 3));
}

TEST(CollectionExtensionsTest, IsNullOrEmpty) {
    const std::vector<int> empty, one{1};
    const std::string text = "a";
    // Typed null pointers: a bare nullptr would not tell the templates which collection is meant.
    const std::vector<int>* missing = nullptr;
    const char* noText = nullptr;
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(&empty));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(empty));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(one));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(noText));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(text));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(&text));
}

TEST(CollectionExtensionsTest, IntValueNeedsTheWholeText) {
    // Blanks around the number and a leading sign are fine; anything else left over gives the
    // fallback 7. 2147483648 is one above the int32 maximum and falls back too, rather than
    // wrapping.
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"12a", 7},        {"12", 12},  {" \t12\r\n", 12}, {"+5", 5},  {"-0", 0},  {"-2147483648", INT32_MIN},
        {"2147483648", 7}, {"", 7},     {"  ", 7},         {"1.0", 7}, {"1 2", 7}, {"1,000", 7},
        {"- 1", 7},        {"0x10", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollectionExtensions::IntValue(c.text, 7), c.expected) << '"' << c.text << '"';
}

TEST(CollectionExtensionsTest, FloatValueReadsInvariantNumbers) {
    const float inf = std::numeric_limits<float>::infinity();
    // Commas between the integer digits are skipped wherever they stand, so "2,5e1" is 25 * 10 =
    // 250, but one can't come first. Values too large for a float become infinity and tiny ones 0;
    // neither gives the fallback. Infinity is read as a full word in either case, whereas "inf"
    // and hex forms are refused.
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"2.5", 2.5f},    {" -2.5 ", -2.5f}, {"1,000.5", 1000.5f}, {".5", 0.5f},        {"5.", 5.0f},
        {"1e3", 1000.0f}, {"1E-2", 0.01f},   {"+7", 7.0f},         {"-Infinity", -inf}, {"infinity", inf},
        {"1e40", inf},    {"-1e40", -inf},   {"1e-50", 0.0f},      {"abc", 9.0f},       {".", 9.0f},
        {"1e", 9.0f},     {",5", 9.0f},      {"2,5.", 2.5e1f},     {"1.2.3", 9.0f},     {"", 9.0f},
        {"0x1p3", 9.0f},  {"inf", 9.0f},     {"2,5e1", 250.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollectionExtensions::FloatValue(c.text, 9.0f), c.expected) << '"' << c.text << '"';
    // Kept out of the table, because NaN never compares equal, not even to itself.
    EXPECT_TRUE(std::isnan(CollectionExtensions::FloatValue("NaN", 9.0f)));
    // Just past the double range, which ends near 1.8e308.
    EXPECT_EQ(CollectionExtensions::DoubleValue("1e309"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(CollectionExtensions::DoubleValue("0.1"), 0.1);
    EXPECT_EQ(CollectionExtensions::DoubleValue("123456789012345678"), 123456789012345678.0);
}

TEST(CollectionExtensionsTest, SizedIntegerAndBoolValuesKeepToTheirRange) {
    // Most pairs take the last value that fits and the first that doesn't: 255 is read, 256 gives
    // the fallback 1.
    EXPECT_EQ(CollectionExtensions::ByteValue("255", 1), 255);
    EXPECT_EQ(CollectionExtensions::ByteValue("256", 1), 1);
    EXPECT_EQ(CollectionExtensions::SbyteValue("-128", 1), -128);
    EXPECT_EQ(CollectionExtensions::SbyteValue("128", 1), 1);
    EXPECT_EQ(CollectionExtensions::ShortValue("-32768", 1), -32768);
    EXPECT_EQ(CollectionExtensions::ShortValue("32768", 1), 1);
    EXPECT_EQ(CollectionExtensions::UshortValue("65535", 1), 65535);
    // Unsigned types accept a minus sign before zero, but -1 gives the fallback and doesn't wrap
    // to 4294967295.
    EXPECT_EQ(CollectionExtensions::UintValue("-0", 1), 0u);
    EXPECT_EQ(CollectionExtensions::UintValue("-1", 1), 1u);
    EXPECT_EQ(CollectionExtensions::UintValue("4294967295", 1), 4294967295u);
    EXPECT_EQ(CollectionExtensions::LongValue("-9223372036854775808", 1), INT64_MIN);
    EXPECT_EQ(CollectionExtensions::LongValue("9223372036854775808", 1), 1);
    EXPECT_EQ(CollectionExtensions::UlongValue("18446744073709551615", 1), UINT64_MAX);
    EXPECT_EQ(CollectionExtensions::UlongValue("18446744073709551616", 1), 1u);

    // Case and outer blanks don't matter, but numbers and other words are not booleans. In the
    // first three rows the fallback is the opposite of the expected value, so a pass can't come
    // from it.
    const struct {
        const char* text;
        bool fallback;
        bool expected;
    } bools[] = {{"True", false, true}, {" false ", true, false}, {"TRUE", false, true},
                 {"1", false, false},   {"yes", true, true},      {"", true, true}};
    for (const auto& c : bools) EXPECT_EQ(CollectionExtensions::BoolValue(c.text, c.fallback), c.expected) << c.text;
}

TEST(CollectionExtensionsTest, GetOrNewCreatesOnce) {
    std::map<std::string, std::vector<int>> lists;
    CollectionExtensions::GetOrNew(lists, "a").push_back(1);
    // Must reach the same vector as the line before, so the result has to be a reference into the
    // map; a copy would lose the 1.
    CollectionExtensions::GetOrNew(lists, "a").push_back(2);
    EXPECT_EQ(lists, (std::map<std::string, std::vector<int>>{{"a", {1, 2}}}));
}

TEST(CollectionExtensionsTest, ListsFromSeparatedText) {
    // Empty parts are kept, and a lone separator yields two of them, yet empty text yields no
    // parts at all.
    EXPECT_EQ(CollectionExtensions::ToStringList("a,b,,c"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(CollectionExtensions::ToStringList(""), std::vector<std::string>{});
    EXPECT_EQ(CollectionExtensions::ToStringList(","), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(CollectionExtensions::ToStringList("a;b c", ';'), (std::vector<std::string>{"a", "b c"}));
    // Numeric lists skip parts that don't parse, here "x" and the empty one. The result can be
    // shorter than the text, so its indexes need not match the parts' positions.
    EXPECT_EQ(CollectionExtensions::ToIntList("1, 2,x,,3"), (std::vector<std::int32_t>{1, 2, 3}));
    // 9000000000 is beyond int32, so this part needs the 64-bit parser.
    EXPECT_EQ(CollectionExtensions::ToLongList("9000000000|1", '|'), (std::vector<std::int64_t>{9000000000, 1}));
    EXPECT_EQ(CollectionExtensions::ToFloatList("0.5|2", '|'), (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(CollectionExtensions::ToDoubleList("0.1;-3", ';'), (std::vector<double>{0.1, -3.0}));
    EXPECT_EQ(CollectionExtensions::ToList<bool>("true,no,False"), (std::vector<bool>{true, false}));
}

class CollectionShuffleTest : public RuntimeFixture {};

TEST_F(CollectionShuffleTest, FisherYatesIsAUniformPermutation) {
    rt();
    std::map<std::vector<int>, int> seen;
    constexpr int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        // Rebuilt for each draw so that every shuffle starts from the same order; reshuffling the
        // last result could hide a bias.
        std::vector<int> list{0, 1, 2};
        ++seen[CollectionExtensions::FisherYatesShuffle(list)];
    }
    // Three elements have 3! = 6 orderings. The loop below visits just those that occurred, so one
    // that never came up is caught here.
    ASSERT_EQ(seen.size(), 6u);
    // Each ordering expects 1000 draws; 200 is more than six standard deviations.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, draws / 6, 200);
}

TEST_F(CollectionShuffleTest, ShuffleCopiesAndKeepsTheElements) {
    rt();
    const std::array<int, 8> original{1, 2, 3, 4, 5, 6, 7, 8};
    std::array<int, 8> shuffled = CollectionExtensions::Shuffle(original);
    EXPECT_EQ(original, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Sorting undoes the shuffle: equality then proves that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, original);

    // The elements of vector<bool> are proxies, not bool references, so the swap inside the
    // shuffle has to cope with them. This shuffle works in place, unlike Shuffle.
    std::vector<bool> flags{true, false, false};
    CollectionExtensions::FisherYatesShuffle(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

}  // namespace
}  // namespace Quillfern::Util
