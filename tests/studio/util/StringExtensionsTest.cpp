/*
 * Checks conversions between loosely typed JSON, text and C++ values, mostly as tables of input
 * and expected output. AbilityRow names its fields in Serialize, and decoding, encoding and
 * Obj2String all go through that one list, but each treats a different choice of field types.
 * Decoding is lenient about a member's form and falls back to zero for values it cannot read. The
 * text helpers count and transform whole characters, so the cases include Korean letters and an
 * emoji outside the 16-bit range. Tests that compare logged errors call rt() first.
 */
#include "studio/util/StringExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

using nlohmann::json;

enum class Ability { Unknown = -1, Start_Level = 10, Game_Time = 11, Exp_Multiplier = 12 };

// Matches names exactly, including case, and leaves out untouched when it returns false, so the
// fallback value is the caller's choice.
bool Parse(std::string_view text, Ability& out) {
    if (text == "Start_Level")
        out = Ability::Start_Level;
    else if (text == "Game_Time")
        out = Ability::Game_Time;
    else if (text == "Exp_Multiplier")
        out = Ability::Exp_Multiplier;
    else
        return false;
    return true;
}

std::string_view ToString(Ability ability) {
    switch (ability) {
        case Ability::Start_Level: return "Start_Level";
        case Ability::Game_Time: return "Game_Time";
        case Ability::Exp_Multiplier: return "Exp_Multiplier";
        // Unknown leaves the switch and shares the return below with values that match no
        // enumerator.
        case Ability::Unknown: break;
    }
    return "Unknown";
}

// Shaped like the ability table's rows, with one field of each kind the readers treat differently.
struct AbilityRow {
    // The braced rows in the tests fill these members by position, so a member moved or inserted
    // here shifts their values.
    std::int32_t id = 0;
    std::string key;
    std::int32_t ability_type = 0;
    float ability_value = 0;
    std::int32_t upgrade_price = 0;
    bool active = false;
    std::int64_t total = 0;
    Ability kind = Ability::Unknown;
    double ratio = 0;
    std::vector<int> steps;

    template <class A>
    void Serialize(A& a) {
        // Obj2String prints the fields in the order given here, so reordering these calls changes
        // its expected text.
        a.Field("id", id);
        a.Field("key", key);
        a.Field("ability_type", ability_type);
        a.Field("ability_value", ability_value);
        a.Field("upgrade_price", upgrade_price);
        a.Field("active", active);
        a.Field("total", total);
        a.Field("kind", kind);
        a.Field("ratio", ratio);
        a.Field("steps", steps);
    }
};

class StringExtensionsTest : public RuntimeFixture {};

TEST_F(StringExtensionsTest, DecodeToReadsNumbersWrittenAsText) {
    rt();
    // The total is 2^53 + 1, which a double cannot hold; reading it back exactly shows that
    // integer text does not pass through floating point.
    const json node = {{"id", "7"},
                       {"key", "time_1"},
                       {"ability_type", "11"},
                       {"upgrade_price", "30"},
                       {"ability_value", "2.5"},
                       {"active", "TRUE"},
                       {"total", "9007199254740993"}};
    AbilityRow row;
    ASSERT_TRUE(StringExtensions::DecodeTo(&node, row));
    EXPECT_EQ(row.id, 7);
    EXPECT_EQ(row.key, "time_1");
    EXPECT_EQ(row.ability_type, 11);
    EXPECT_EQ(row.upgrade_price, 30);
    EXPECT_FLOAT_EQ(row.ability_value, 2.5f);
    EXPECT_TRUE(row.active);
    EXPECT_EQ(row.total, 9007199254740993);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StringExtensionsTest, DecodeToResetsMissingMembersAndLeavesOtherTypes) {
    // Every member starts with a value that differs from zero, so a reset can be told from a
    // member left alone.
    AbilityRow row{5, "k", 11, 1.5f, 30, true, 8, Ability::Game_Time, 0.25, {1, 2}};
    const json node = {{"ratio", 9.0}, {"steps", {3}}};
    ASSERT_TRUE(StringExtensions::DecodeTo(&node, row));
    EXPECT_EQ(row.id, 0);
    EXPECT_EQ(row.key, "");
    EXPECT_EQ(row.ability_type, 0);
    EXPECT_EQ(row.ability_value, 0.0f);
    EXPECT_FALSE(row.active);
    EXPECT_EQ(row.total, 0);
    // A missing enumeration member becomes the value 0, not the Unknown (-1) of the member
    // initializer.
    EXPECT_EQ(row.kind, Ability{0});
    // The double and the vector are kinds that decoding skips: both keep their old values although
    // the node has members for them.
    EXPECT_EQ(row.ratio, 0.25);
    EXPECT_EQ(row.steps, (std::vector<int>{1, 2}));
}

TEST_F(StringExtensionsTest, DecodeToReadsEnumerationsByNameOrNumber) {
    const struct {
        json member;
        Ability expected;
    } cases[] = {
        {"Game_Time", Ability::Game_Time},
        {"12", Ability::Exp_Multiplier},
        {10, Ability::Start_Level},
        {" 11 ", Ability::Game_Time},
        {"game_time", Ability{0}},
        {"", Ability{0}},
        {-1, Ability::Unknown},
    };
    for (const auto& c : cases) {
        AbilityRow row;
        const json node = {{"kind", c.member}};
        ASSERT_TRUE(StringExtensions::DecodeTo(&node, row));
        EXPECT_EQ(row.kind, c.expected) << c.member.dump();
    }
}

TEST_F(StringExtensionsTest, DecodeToRefusesAMissingOrNonObjectNode) {
    rt();
    AbilityRow row;
    row.id = 3;
    const json array = json::array({1, 2});
    EXPECT_FALSE(StringExtensions::DecodeTo(nullptr, row));
    EXPECT_FALSE(StringExtensions::DecodeTo(&array, row));
    // A refused node leaves the row as it was, unlike an object without members, which would reset
    // the id to 0.
    EXPECT_EQ(row.id, 3);
    EXPECT_EQ(errors(), (std::vector<std::string>{"Not JsonClass!!!", "Not JsonClass!!!"}));
}

TEST(JsonFieldDecoderTest, IntegerReading) {
    // Fractions are cut toward zero, so -2.9 gives -2. Text must be a number as a whole: "12a"
    // gives 0, not 12. A value beyond the 32-bit range also gives 0 and is neither clamped nor
    // wrapped, while the lowest value, -2147483648, still fits.
    const struct {
        json member;
        std::int32_t expected;
    } cases[] = {
        {30, 30},
        {"30", 30},
        {" -7 ", -7},
        {"+4", 4},
        {2.9, 2},
        {-2.9, -2},
        {"2.9", 2},
        {"1e3", 1000},
        {"1,000", 1000},
        {"12a", 0},
        {"", 0},
        {true, 1},
        {false, 0},
        {nullptr, 0},
        {json::array(), 0},
        {3000000000LL, 0},
        {"3000000000", 0},
        {1e10, 0},
        {"-2147483648", -2147483648LL},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonFieldDecoder::ReadInt(c.member), c.expected) << c.member.dump();
    EXPECT_EQ(JsonFieldDecoder::ReadLong(json(3000000000LL)), 3000000000LL);
    EXPECT_EQ(JsonFieldDecoder::ReadLong(json("-9223372036854775808")), INT64_MIN);
    // 1e19 lies above the 64-bit maximum of about 9.22e18, so it reads as 0.
    EXPECT_EQ(JsonFieldDecoder::ReadLong(json(1e19)), 0);
}

TEST(JsonFieldDecoderTest, BoolFloatAndTextReading) {
    // Text and numbers differ here: the text "0" is true because it is neither empty nor a
    // spelling of false, while the number 0 is false. Case and surrounding spaces do not matter
    // for "false".
    const struct {
        json member;
        bool expected;
    } bools[] = {
        {true, true}, {false, false}, {"true", true}, {" False ", false}, {"TRUE", true},   {"yes", true},
        {"0", true},  {"", false},    {0, false},     {2, true},          {nullptr, false},
    };
    for (const auto& c : bools) EXPECT_EQ(JsonFieldDecoder::ReadBool(c.member), c.expected) << c.member.dump();

    const struct {
        json member;
        float expected;
    } floats[] = {{"2.5", 2.5f}, {3, 3.0f},    {0.1, 0.1f},    {" -1e2 ", -100.0f},
                  {"x", 0.0f},   {true, 1.0f}, {nullptr, 0.0f}};
    for (const auto& c : floats) EXPECT_FLOAT_EQ(JsonFieldDecoder::ReadFloat(c.member), c.expected) << c.member.dump();

    const struct {
        json member;
        std::string expected;
    } texts[] = {{"abc", "abc"}, {30, "30"}, {2.5, "2.5"}, {true, "true"}, {nullptr, ""}, {json::object(), ""}};
    // Null and objects have no text form here and give an empty string, while numbers and booleans
    // give their JSON spelling.
    for (const auto& c : texts) EXPECT_EQ(JsonFieldDecoder::ReadText(c.member), c.expected) << c.member.dump();
}

TEST(StringExtensionsEncodeTest, WritesTheListedKindsAndRoundTrips) {
    AbilityRow row{7, "time_1", 11, 0.1f, 30, true, 99, Ability::Game_Time, 0.25, {1}};
    const json encoded = StringExtensions::EncodeToJsonClass(row);
    // The 64-bit total, the enumeration and the vector are left out. The float is written as 0.1;
    // plain widening to double would give about 0.100000001, which would not equal the expected
    // number.
    EXPECT_EQ(encoded, (json{{"id", 7},
                             {"key", "time_1"},
                             {"ability_type", 11},
                             {"ability_value", 0.1},
                             {"upgrade_price", 30},
                             {"active", true},
                             {"ratio", 0.25}}));

    row.key.clear();
    // An empty string is omitted, which loses nothing on the way back because decoding resets a
    // missing text member to empty.
    EXPECT_FALSE(StringExtensions::EncodeToJsonClass(row).contains("key"));

    AbilityRow decoded;
    ASSERT_TRUE(StringExtensions::DecodeTo(&encoded, decoded));
    EXPECT_EQ(decoded.id, 7);
    EXPECT_EQ(decoded.key, "time_1");
    EXPECT_EQ(decoded.ability_value, 0.1f);
    EXPECT_TRUE(decoded.active);
}

TEST(StringExtensionsTextTest, Md5Sum) {
    // The repeated letters probe the padding in 64-byte blocks. 55 bytes plus one marker byte and
    // the 8-byte length fill a block exactly, 56 need a second block, and 64 fill one before any
    // padding.
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"한글", "52b8c54ab4ea672ee6cdfdfef0a31db4"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtensions::Md5Sum(c.text), c.digest) << c.text;
}

TEST_F(StringExtensionsTest, Base64OfUtf16RoundTrips) {
    rt();
    // The encoded bytes are UTF-16 with the low byte first: "a" is 61 00 in hex and gives "YQA=".
    // The emoji needs a surrogate pair, so four bytes, which end in two padding signs.
    const struct {
        const char* text;
        const char* base64;
    } cases[] = {
        {"save_account", "cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA"},
        {"save_stage", "cwBhAHYAZQBfAHMAdABhAGcAZQA="},
        {"", ""},
        {"a", "YQA="},
        {"한글", "XNUArg=="},
        {"🙂", "PdhC3g=="},
        {"안녕 🙂 hi", "SMVVsSAAPdhC3iAAaABpAA=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::EncodeToBase64(c.text), c.base64) << c.text;
        EXPECT_EQ(StringExtensions::DecodeFromBase64(c.base64), c.text) << c.base64;
    }
    // Line breaks and spaces inside the encoded text are skipped.
    EXPECT_EQ(StringExtensions::DecodeFromBase64("cwBh\r\nAHYA ZQBfAHMAdABhAGcAZQA="), "save_stage");
    EXPECT_TRUE(errors().empty());
}

TEST_F(StringExtensionsTest, DecodeFromBase64RejectsBrokenInput) {
    rt();
    // In order: a length that is no multiple of four, a character outside the alphabet, too much
    // padding, padding at the front, and data after padding. The last one is well-formed Base64
    // but holds a single byte, half a UTF-16 unit. Each logs one error, six in all.
    for (const char* broken : {"abc", "ab!d", "a===", "=AAA", "YQ=A", "YQ=="})
        EXPECT_EQ(StringExtensions::DecodeFromBase64(broken), "") << broken;
    EXPECT_EQ(errors().size(), 6u);
    // A lone surrogate (0xD83D) still decodes, as the replacement character.
    EXPECT_EQ(StringExtensions::DecodeFromBase64("Pdg="), "\uFFFD");
}

TEST(StringExtensionsTextTest, ConvertClassStringAndShort) {
    // Underscores are dropped and the first letter of each piece is raised. Other letters keep
    // their case, and empty pieces from leading, doubled or trailing underscores add nothing.
    const std::pair<const char*, const char*> classes[] = {{"ability_type", "AbilityType"},
                                                           {"stage", "Stage"},
                                                           {"_a__b_", "AB"},
                                                           {"", ""},
                                                           {"remote_Config2", "RemoteConfig2"}};
    for (const auto& [in, out] : classes) EXPECT_EQ(StringExtensions::ConvertClassString(in), out) << in;

    // The length counts characters, not bytes, so the emoji counts as one. The dots come on top of
    // the length and appear only when something was cut: "abc" at 3 stays whole. A negative length
    // keeps nothing and leaves just the dots.
    const struct {
        const char* text;
        int length;
        const char* expected;
    } shorts[] = {{"abcdef", 3, "abc..."},   {"abc", 3, "abc"},  {"한글입니다", 2, "한글..."},
                  {"a🙂b", 2, "a🙂..."}, {"abc", -1, "..."}, {"", 0, ""}};
    for (const auto& c : shorts) EXPECT_EQ(StringExtensions::Short(c.text, c.length), c.expected) << c.text;
}

TEST(StringExtensionsTextTest, Utf8EscapesAndUnicodeReadsThemBack) {
    // Printable ASCII up to "~" stays as it is, and the other characters here become four
    // lowercase hex digits. The emoji needs two escapes, one for each half of its surrogate pair.
    const std::pair<const char*, const char*> cases[] = {{"abc ~", "abc ~"},           {"a\nb", "a\\u000ab"},
                                                         {"\x7f", "\\u007f"},          {"한", "\\ud55c"},
                                                         {"🙂!", "\\ud83d\\ude42!"}, {"é", "\\u00e9"}};
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(StringExtensions::UTF8(text), escaped) << text;
        EXPECT_EQ(StringExtensions::Unicode(escaped), text) << escaped;
    }
    // Reading accepts uppercase digits too, although writing uses lowercase.
    EXPECT_EQ(StringExtensions::Unicode("\\uD55C\\u0041"), "한A");
    // Sequences that are not a complete four-digit escape, including a lone backslash at the end,
    // pass through unchanged.
    EXPECT_EQ(StringExtensions::Unicode("a\\u12 \\n\\"), "a\\u12 \\n\\");
    // A high surrogate with no partner becomes the replacement character, and the text after it is
    // kept.
    EXPECT_EQ(StringExtensions::Unicode("\\ud83d."), "\uFFFD.");
}

TEST(StringExtensionsTextTest, JoinShowsValuesAsText) {
    EXPECT_EQ(StringExtensions::Join(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(StringExtensions::Join(std::vector<float>{0.1f, 2.0f}, "|"), "0.1|2");
    EXPECT_EQ(StringExtensions::Join(std::vector<std::string>{"a"}, ","), "a");
    // Booleans are capitalised here, unlike the lowercase "true" that ReadText gives.
    EXPECT_EQ(StringExtensions::Join(std::vector<bool>{true, false}, ","), "True,False");
    EXPECT_EQ(StringExtensions::Join(std::vector<Ability>{Ability::Game_Time}, ","), "Game_Time");
    EXPECT_EQ(StringExtensions::Join(std::vector<int>{}, ","), "");
}

TEST(StringExtensionsTextTest, ReplaceCharMapsOrDropsFromTheEnd) {
    std::u32string seen;
    const std::string replaced =
        StringExtensions::ReplaceChar("a한b🙂", [&seen](char32_t c) -> std::optional<char32_t> {
            seen.push_back(c);
            if (c == U'b') return std::nullopt;
            return c == U'a' ? U'A' : c;
        });
    EXPECT_EQ(replaced, "A한🙂");
    EXPECT_EQ(seen, U"🙂b한a");
}

TEST(StringExtensionsTextTest, Obj2StringListsTheDeclaredFields) {
    const AbilityRow row{7, "time_1", 11, 0.1f, 30, true, 99, Ability::Game_Time, 0.25, {}};
    // Fields that encoding leaves out, such as total and kind, are listed here. The vector is
    // shown as its type name and not by its elements, and the first line is the row's type without
    // its namespace.
    EXPECT_EQ(StringExtensions::Obj2String(row),
              "AbilityRow\nid:7\nkey:time_1\nability_type:11\nability_value:0.1\nupgrade_price:30\nactive:True\n"
              "total:99\nkind:Game_Time\nratio:0.25\nsteps:vector<int, std::allocator<int> >\n");
}

}  // namespace
}  // namespace Quillfern::Util
