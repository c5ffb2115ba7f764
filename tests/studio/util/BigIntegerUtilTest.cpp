/*
 * Converts whole numbers of any length to short texts with a letter unit and back. Numbers travel
 * as decimal strings, since 10 to the power 2109 fits no built-in type. Formatting cuts digits
 * away, so parsing a formatted text gives back the leading digits and zeros for the rest.
 */
#include "studio/util/BigIntegerUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace Quillfern::Util {
namespace {

// Writes a 1 followed by exponent zeros: 3 gives "1000".
std::string PowerOfTen(size_t exponent) { return "1" + std::string(exponent, '0'); }

TEST(BigIntegerUtilTest, ToUnitStringCutsToThreeDigitsAndALetterUnit) {
    // The unit counts the groups of three digits dropped, lettered like spreadsheet columns: 1 is
    // A, 26 is Z, 27 is AA, 702 is ZZ and 703 is AAA. Digits are cut, never rounded, so 1999 is
    // 1.99A. Leading zeros and the sign of zero vanish, and text that is not a plain integer gives
    // an empty string.
    const struct {
        std::string digits;
        const char* expected;
    } cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1.00A"},
        {"1234", "1.23A"},
        {"1999", "1.99A"},
        {"12345", "12.3A"},
        {"123456", "123A"},
        {"999999", "999A"},
        {PowerOfTen(6), "1.00B"},
        {PowerOfTen(78), "1.00Z"},
        {PowerOfTen(81), "1.00AA"},
        {PowerOfTen(84), "1.00AB"},
        {PowerOfTen(3 * 52), "1.00AZ"},
        {PowerOfTen(3 * 702), "1.00ZZ"},
        {PowerOfTen(3 * 703), "1.00AAA"},
        {"-1234", "-1.23A"},
        {"-12", "-12"},
        {"0001234", "1.23A"},
        {"-0", "0"},
        {"", ""},
        {"-", ""},
        {"12a", ""},
        {"+5", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BigIntegerUtil::ToUnitString(c.digits), c.expected) << c.digits;
}

TEST(BigIntegerUtilTest, ToUnitStringOfBuiltInIntegers) {
    EXPECT_EQ(BigIntegerUtil::ToUnitString(999), "999");
    EXPECT_EQ(BigIntegerUtil::ToUnitString(-1000), "-1.00A");
    EXPECT_EQ(BigIntegerUtil::ToUnitString(INT64_MAX), "9.22F");
    // The magnitude of INT64_MIN is one more than INT64_MAX, so negating it as an int64 would
    // overflow.
    EXPECT_EQ(BigIntegerUtil::ToUnitString(INT64_MIN), "-9.22F");
    EXPECT_EQ(BigIntegerUtil::ToUnitString(UINT64_MAX), "18.4F");
}

TEST(BigIntegerUtilTest, ParseFromUnitString) {
    // Blanks around the text and lower-case units are accepted. Digits beyond the unit are cut:
    // 1.2345A is 1234.5 and becomes 1234. A point needs digits after it, and four unit letters are
    // refused.
    const struct {
        const char* text;
        std::optional<std::string> expected;
    } cases[] = {
        {"1.23A", "1230"},
        {"12.3A", "12300"},
        {"123A", "123000"},
        {"1.00AA", PowerOfTen(81)},
        {"999", "999"},
        {" -5b ", "-5000000"},
        {"1.2345A", "1234"},
        {"0.5A", "500"},
        {"007", "7"},
        {"-0A", "0"},
        {"abc", std::nullopt},
        {"1.A", std::nullopt},
        {"1AAAA", std::nullopt},
        {"", std::nullopt},
        {"1A2", std::nullopt},
        {"1.2.3A", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(c.text), c.expected) << c.text;

    // Precision is lost once and then stays put: 1234567 gives 1.23B, which parses to 1230000 and
    // formats to 1.23B again.
    for (const char* digits : {"1234567", "98765432109876", "500"})
        EXPECT_EQ(
            BigIntegerUtil::ToUnitString(*BigIntegerUtil::ParseFromUnitString(BigIntegerUtil::ToUnitString(digits))),
            BigIntegerUtil::ToUnitString(digits));
}

}  // namespace
}  // namespace Quillfern::Util
