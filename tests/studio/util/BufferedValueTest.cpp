/*
 * Follows a value and its changed flag through setting, confirming and printing. The flag starts
 * out true, so a consumer also picks up the initial value.
 */
#include "studio/util/BufferedValue.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillfern::Util {
namespace {

TEST(BufferedValueTest, ChangesOnlyOnADifferentValueUntilConfirmed) {
    BufferedValue<int> value(5);
    EXPECT_TRUE(value.IsChanged());
    // Confirm hands out the value and clears the flag in one call.
    EXPECT_EQ(value.Confirm(), 5);
    EXPECT_FALSE(value.IsChanged());

    // Setting an equal value doesn't raise the flag.
    value.SetValue(5);
    EXPECT_FALSE(value.IsChanged());
    value.SetValue(6);
    EXPECT_TRUE(value.IsChanged());
    EXPECT_EQ(value.Value(), 6);

    // Clears the flag alone; the value 6 stays.
    value.SetIsChanged(false);
    EXPECT_FALSE(value.IsChanged());
    EXPECT_EQ(value.Value(), 6);
}

TEST(BufferedValueTest, TextIsValueCommaChangedFlag) {
    BufferedValue<int> number(5);
    EXPECT_EQ(number.ToString(), "5, True");
    number.Confirm();
    EXPECT_EQ(number.ToString(), "5, False");

    EXPECT_EQ(BufferedValue<float>(2.5f).ToString(), "2.5, True");
    // Booleans print capitalised, as value and as flag.
    EXPECT_EQ(BufferedValue<bool>(false).ToString(), "False, True");
    EXPECT_EQ(BufferedValue<std::string>("gold").ToString(), "gold, True");
}

}  // namespace
}  // namespace Quillfern::Util
