/*
 * Checks composite number formatting, where a pattern such as "{0:0.0%}" and a number give a
 * string, and a separate pair of half-even rounding functions. Most patterns sit in one table of
 * doubles that drives a parameterized test, one row per run. Separate tests cover what the table
 * cannot: floats and integers, whose own type decides which digits are exact, patterns that must
 * throw, and rounding of ties to an even digit. The tests share nothing but constants, so they can
 * run in any order.
 */
#include "engine/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace Engine {
namespace {

// One table row. Both strings are unowned pointers to literals, and value is a double, so a row
// written with 7 or 1234567 still tests the double path and not the integer one.
struct FormatCase {
    const char* pattern;
    double value;
    const char* expected;
};

// GoogleTest finds this through argument-dependent lookup and uses it to print the failing row. It
// has to stay in the namespace of FormatCase, or the row would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << "Format(\"" << c.pattern << "\", " << c.value << ")";
}

class NumberFormatDoubleTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatDoubleTest, MatchesDotNet) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(NumberFormat::Format(c.pattern, c.value), c.expected);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Digits are rounded in decimal, not on the binary value: 2.675 is stored slightly below 2.675 yet
// must give 2.68. Custom patterns keep 15 significant digits, so 123456789012345678 ends in 6000.
// A percent sign multiplies by 100 and each scaling comma divides by 1000, both before rounding:
// 0.005 becomes 0.5 and then 1%, and 1234567890 with two commas becomes 1234.56789 and then 1,235.
// A value that rounds to zero loses its sign, and with three sections it takes the zero section,
// as 0.2 does.
const FormatCase kDoubleCases[] = {
    // Digit placeholders, rounding half away from zero on the decimal digits.
    {"{0:0.0%}", 0.256, "25.6%"},
    {"{0:00}", 7, "07"},
    {"{0:0.#}", 2.0, "2"},
    {"{0:0.#}", 2.25, "2.3"},
    {"{0:0}", 2.5, "3"},
    {"{0:0}", -2.5, "-3"},
    {"{0:0.00}", 0.125, "0.13"},
    {"{0:0.00}", 2.675, "2.68"},
    {"{0:0.00}", 1.005, "1.01"},
    {"{0:0.00}", 1e-20, "0.00"},
    {"{0:0.0#}", 1.5, "1.5"},
    {"{0:0.0#}", 1.234, "1.23"},
    {"{0:#.##}", 0.5, ".5"},
    {"{0:#}", 0.0, ""},
    {"{0:00.00}", -1.5, "-01.50"},
    {"{0:0.0}", -0.04, "0.0"},
    {"{0:0}", 1e20, "100000000000000000000"},
    {"{0:0}", 123456789012345678.0, "123456789012346000"},
    {"{0:0%}", 0.005, "1%"},
    {"{0:#0.##%}", 1.0, "100%"},
    // Grouping and scaling commas.
    {"{0:#,0}", 1234567, "1,234,567"},
    {"{0:#,0}", 999.5, "1,000"},
    {"{0:#,##0.00}", -1234.5, "-1,234.50"},
    {"{0:0,0}", 12, "12"},
    {"{0:0,}", 12345, "12"},
    {"{0:0,.0}", 12345, "12.3"},
    {"{0:#,##0,,}M", 1234567890, "1,235M"},
    // Literals.
    {"{0:0 pts}", 5, "5 pts"},
    {"{0:'#'0}", 3, "#3"},
    {"{0:\\#0}", 3, "#3"},
    {"{0:\"x\"0}", 3, "x3"},
    {"{0:0.0'%'}", 0.5, "0.5%"},
    {"{0:Lv 0}", -2, "-Lv 2"},
    // Sections for positive, negative and zero.
    {"{0:+0;-0;zero}", 5, "+5"},
    {"{0:+0;-0;zero}", -5, "-5"},
    {"{0:+0;-0;zero}", 0, "zero"},
    {"{0:+0;-0;zero}", 0.2, "zero"},
    {"{0:0;(0)}", -5, "(5)"},
    {"{0:0;(0)}", -0.2, "0"},
    {"{0:0;;zero}", -5, "-5"},
    {"{0:0.0;'minus' 0.0}", -1.25, "minus 1.3"},
    // Plain items: shortest round trip, integers without a fraction.
    {"Lv.{0}", 12, "Lv.12"},
    {"{0}", 0.1, "0.1"},
    {"{0}", 2.0, "2"},
    {"{0}", -1.5, "-1.5"},
    {"{0}", -0.0, "0"},
    {"{0}", 0.1 + 0.2, "0.30000000000000004"},
    {"{0}", 123456789012345.0, "123456789012345"},
    {"{0}", 1e15, "1E+15"},
    {"{0}", 0.0001, "0.0001"},
    {"{0}", 0.00001, "1E-05"},
    {"{0}", -1.5e-7, "-1.5E-07"},
    {"{0}", 2.5e100, "2.5E+100"},
    {"{0:}", 42, "42"},
    // Composite syntax.
    {"{0} of {0:0.0}", 3, "3 of 3.0"},
    {"{{{0}}}", 5, "{5}"},
    {"[{0,5}]", 42, "[   42]"},
    {"[{0,-6:0.0}]", 4.25, "[4.3   ]"},
    {"[{0,2}]", 12345, "[12345]"},
    // Not numbers.
    {"{0:0.0}", kNaN, "NaN"},
    {"{0}", kInfinity, "Infinity"},
    {"x{0:#,0}", -kInfinity, "x-Infinity"},
};

// The rows are numbered by position in the test names, so inserting one in the middle renames
// those after it.
INSTANTIATE_TEST_SUITE_P(Cases, NumberFormatDoubleTest, ::testing::ValuesIn(kDoubleCases));

// A float has to be formatted from its own shortest digits. Widened to double first, 0.1f would
// print as 0.10000000149011612.
TEST(NumberFormatTest, FloatsUseTheirOwnDigits) {
    EXPECT_EQ(NumberFormat::Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(NumberFormat::Format("{0}", 1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(NumberFormat::Format("{0}", 1234567.0f), "1234567");
    // Floats switch to exponent form at 1E+07, while doubles in the table above stay plain up to
    // 15 digits and switch at 1E+15.
    EXPECT_EQ(NumberFormat::Format("{0}", 1e7f), "1E+07");
    // 2.35f is 2.34999990..., but shows as 2.350000 to seven digits.
    EXPECT_EQ(NumberFormat::Format("{0:0.0}", 2.35f), "2.4");
    // The cast keeps the value but selects the double behaviour, where the digits 2.3499999 are
    // visible and round down.
    EXPECT_EQ(NumberFormat::Format("{0:0.0}", static_cast<double>(2.35f)), "2.3");
}

// Integers must not pass through a double, which cannot hold each 64-bit value.
TEST(NumberFormatTest, IntegersAreExact) {
    EXPECT_EQ(NumberFormat::Format("{0:00}", 7), "07");
    EXPECT_EQ(NumberFormat::Format("{0}", -12), "-12");
    EXPECT_EQ(NumberFormat::Format("{0:0.0}", 3), "3.0");
    // The minimum has no positive counterpart in int64_t, so its magnitude cannot be had by plain
    // negation. All 19 digits are expected, more than the 15 kept for a double.
    EXPECT_EQ(NumberFormat::Format("{0:#,0}", std::numeric_limits<std::int64_t>::min()),
              "-9,223,372,036,854,775,808");
    EXPECT_EQ(NumberFormat::Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // The scaling comma rounds integers too: 65535 / 1000 is 65.535, which gives 66.
    EXPECT_EQ(NumberFormat::Format("{0:0,}", std::uint16_t{65535}), "66");
}

TEST(NumberFormatTest, MalformedPatternsThrow) {
    // Covers unbalanced braces, an index beyond the single argument, a non-numeric index, an empty
    // alignment, a nested item, the standard specifiers F2 and N0, exponent notation, an unclosed
    // quote and a backslash before the closing brace.
    const char* patterns[] = {"{0", "0}", "{1}", "{x}", "{0,}", "{0{0}}", "{0:F2}", "{0:N0}", "{0:0.0E+0}",
                              "{0:'abc}", "{0:0\\}"};
    for (const char* pattern : patterns) {
        EXPECT_THROW(NumberFormat::Format(pattern, 1.0), std::invalid_argument) << pattern;
    }
}

// Ties go to the even neighbour, unlike in Format: 2.25 gives 2.2 here and 2.3 there. A tie is
// judged on the decimal digits as well, so 1.005 goes down to 1.00 and 2.675 up to 2.68. The row
// with 9.995 checks a carry through all digits to 10.00.
TEST(NumberFormatTest, HalfEvenRounding) {
    struct Case {
        double value;
        int decimals;
        double rounded;
        const char* fixed;
    };
    const Case cases[] = {
        {2.25, 1, 2.2, "2.2"},
        {2.35, 1, 2.4, "2.4"},
        {2.45, 1, 2.4, "2.4"},
        {0.05, 1, 0.0, "0.0"},
        {-0.05, 1, 0.0, "0.0"},
        {-2.35, 1, -2.4, "-2.4"},
        {0.125, 2, 0.12, "0.12"},
        {0.375, 2, 0.38, "0.38"},
        {1.005, 2, 1.0, "1.00"},
        {2.675, 2, 2.68, "2.68"},
        {2.5, 0, 2.0, "2"},
        {3.5, 0, 4.0, "4"},
        {-2.5, 0, -2.0, "-2"},
        {2.0, 3, 2.0, "2.000"},
        {1234567.125, 2, 1234567.12, "1234567.12"},
        {9.995, 2, 10.0, "10.00"},
        {1e-20, 3, 0.0, "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals << " places");
        // Exact comparison is intended: the result has to be the very double that the literal
        // denotes. Since -0.0 equals 0.0, the sign of a rounded zero is checked by the text on the
        // next line.
        EXPECT_EQ(NumberFormat::RoundHalfEven(c.value, c.decimals), c.rounded);
        EXPECT_EQ(NumberFormat::FixedHalfEven(c.value, c.decimals), c.fixed);
    }
    EXPECT_EQ(NumberFormat::FixedHalfEven(kNaN, 2), "NaN");
    EXPECT_EQ(NumberFormat::RoundHalfEven(kInfinity, 2), kInfinity);
    // A number of decimals outside the range throws and is not clamped, at both the upper and the
    // lower end.
    EXPECT_THROW(NumberFormat::RoundHalfEven(1.0, 16), std::out_of_range);
    EXPECT_THROW(NumberFormat::FixedHalfEven(1.0, -1), std::out_of_range);
}

}  // namespace
}  // namespace Engine
