/*
 * Draws random values from small enumerations and counts what comes up, with and without ignored
 * values. An enumeration is described by an EnumValues overload, which lists what may be drawn.
 * When nothing is left to draw, the result is the value-initialised enumerator and an error naming
 * the enumeration is logged.
 */
#include "studio/util/EnumUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <span>
#include <string_view>

#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

// The numbers have gaps, so a draw must pick from the list and not from a numeric range.
enum class Gap { None = 0, One = 1, Five = 5, Nine = 9 };
// None is not a value to draw: it stands for "no value".
constexpr std::array<Gap, 3> EnumValues(Gap) { return {Gap::One, Gap::Five, Gap::Nine}; }
constexpr std::string_view EnumName(Gap) { return "Gap"; }

enum class Nothing {};
// An empty span describes an enumeration without values. There is no EnumName overload for it, yet
// the log still prints its name.
constexpr std::span<const Nothing> EnumValues(Nothing) { return {}; }

class EnumUtilTest : public RuntimeFixture {
protected:
    EnumUtilTest() { rt(); }

    template <class Draw>
    std::multiset<Gap> Draws(Draw draw, int count = 300) {
        // A multiset keeps duplicates, so count(v) tells how often v was drawn and size() equals
        // the number of draws.
        std::multiset<Gap> seen;
        for (int i = 0; i < count; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(EnumUtilTest, DrawsOnlyDeclaredValuesAndEachOfThem) {
    const auto seen = Draws([] { return EnumUtil::GetRandomValue<Gap>(); });
    EXPECT_EQ(seen.count(Gap::None), 0u);
    // 300 draws over three values give about 100 each; the bound of 50 leaves room for chance.
    for (Gap value : EnumValues(Gap{})) EXPECT_GT(seen.count(value), 50u) << static_cast<int>(value);
}

TEST_F(EnumUtilTest, IgnoredValuesNeverComeUp) {
    auto seen = Draws([] { return EnumUtil::GetRandomValueWithIgnoreValue(Gap::Five); });
    EXPECT_EQ(seen.count(Gap::Five), 0u);
    EXPECT_GT(seen.count(Gap::One), 0u);
    EXPECT_GT(seen.count(Gap::Nine), 0u);

    // With One and Nine ignored only Five remains, so it must account for every draw.
    seen = Draws([] { return EnumUtil::GetRandomValueWithIgnoreValues<Gap>({Gap::One, Gap::Nine}); });
    EXPECT_EQ(seen.count(Gap::Five), seen.size());
    EXPECT_TRUE(errors().empty());
}

TEST_F(EnumUtilTest, NoValueToGiveLogsTheEnumerationAndGivesTheDefault) {
    const std::array ignored{Gap::One, Gap::Five, Gap::Nine};
    // None is returned although EnumValues leaves it out, because the fallback is the zero value
    // and not a draw.
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Gap>(ignored), Gap::None);
    EXPECT_EQ(EnumUtil::GetRandomValue<Nothing>(), Nothing{});
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValue(Nothing{}), Nothing{});
    const std::vector<std::string> expected = {
        "[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: Gap",
        "[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: Nothing",
        "[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: Nothing",
    };
    EXPECT_EQ(errors(), expected);
}

}  // namespace
}  // namespace Quillfern::Util
