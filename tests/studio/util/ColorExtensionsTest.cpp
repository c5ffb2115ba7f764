/*
 * Exercises colour helpers that mostly come in pairs, one overload for float channels (Color) and
 * one for byte channels (Color32), and checks that both follow the same rule on their own scale.
 * The measures reduce red, green and blue to one number and leave alpha out, while the arithmetic
 * works channel by channel and treats alpha differently from one operation to the next. The text
 * wrappers hand their input back unchanged, and name lookup ignores case. Nothing is shared
 * between the tests, so they can run in any order.
 */
#include "studio/util/ColorExtensions.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillfern::Util {
namespace {

using Engine::Color;
using Engine::Color32;

TEST(ColorExtensionsTest, WrappersLeaveTheTextAsItIs) {
    using Wrapper = std::string (*)(std::string_view);
    // The pointer type fixes the signature that each listed wrapper must keep. The sample text
    // mixes brackets, spaces and Korean letters, so any markup or re-encoding would show.
    for (const Wrapper wrap :
         {&ColorExtensions::Red, &ColorExtensions::Yellow, &ColorExtensions::DeepPink, &ColorExtensions::Gold,
          &ColorExtensions::Green, &ColorExtensions::Cyan, &ColorExtensions::Orange, &ColorExtensions::White,
          &ColorExtensions::Magenta, &ColorExtensions::Lime, &ColorExtensions::Aqua, &ColorExtensions::MediumVioletRed,
          &ColorExtensions::Gainsboro})
        EXPECT_EQ(wrap("[Main - Start] 레벨 3"), "[Main - Start] 레벨 3");
    EXPECT_EQ(ColorExtensions::WithColor("x", Color::red()), "x");
    // An unknown name is no error here and the text still comes through, whereas NamedColor
    // answers an unknown name with nullopt.
    EXPECT_EQ(ColorExtensions::Named("NoSuchColour", "x"), "x");
}

TEST(ColorExtensionsTest, NamedColorLooksNamesUpInAnyCase) {
    EXPECT_EQ(ColorExtensions::NamedColor("Gold"), Color32(255, 215, 0, 255));
    EXPECT_EQ(ColorExtensions::NamedColor("gainsboro"), Color32(220, 220, 220, 255));
    EXPECT_EQ(ColorExtensions::NamedColor("MEDIUMVIOLETRED"), Color32(199, 21, 133, 255));
    // Lime is the full green (255) and Green the darker one (128), so the two entries must not be
    // swapped.
    EXPECT_EQ(ColorExtensions::NamedColor("Lime"), Color32(0, 255, 0, 255));
    EXPECT_EQ(ColorExtensions::NamedColor("Green"), Color32(0, 128, 0, 255));
    EXPECT_EQ(ColorExtensions::NamedColor("Grey"), std::nullopt);
}

TEST(ColorExtensionsTest, ChannelMeasuresIgnoreAlpha) {
    // Alpha is the smallest value here, so counting it would turn the minimum into 0. Lightness is
    // (0.9 + 0.2) / 2 = 0.55 and the average is (0.2 + 0.4 + 0.9) / 3 = 0.5.
    const Color c(0.2f, 0.4f, 0.9f, 0.0f);
    EXPECT_FLOAT_EQ(ColorExtensions::MaxChannel(c), 0.9f);
    EXPECT_FLOAT_EQ(ColorExtensions::MinChannel(c), 0.2f);
    EXPECT_FLOAT_EQ(ColorExtensions::GetLightness(c), 0.55f);
    EXPECT_FLOAT_EQ(ColorExtensions::GetAverage(c), 0.5f);
    // Here alpha is the largest value, which would spoil the maximum if it were read. Results stay
    // on the byte scale: (90 + 20) / 2 = 55.
    const Color32 p(20, 40, 90, 255);
    EXPECT_EQ(ColorExtensions::MaxChannel(p), 90);
    EXPECT_EQ(ColorExtensions::MinChannel(p), 20);
    EXPECT_FLOAT_EQ(ColorExtensions::GetLightness(p), 55.0f);
    EXPECT_FLOAT_EQ(ColorExtensions::GetAverage(p), 50.0f);
}

TEST(ColorExtensionsTest, LuminosityWeights) {
    // The two pointer types pick the matching overload from each name, so one row covers both
    // forms.
    const struct {
        float (*ofColor)(Color);
        float (*ofColor32)(Color32);
        float red, green, blue;
    } cases[] = {
        {&ColorExtensions::GetLuminosity, &ColorExtensions::GetLuminosity, 0.21f, 0.72f, 0.07f},
        {&ColorExtensions::GetLuminosity_BT709, &ColorExtensions::GetLuminosity_BT709, 0.2125f, 0.7154f, 0.0721f},
        {&ColorExtensions::GetLuminosity_RMY, &ColorExtensions::GetLuminosity_RMY, 0.5f, 0.419f, 0.081f},
        {&ColorExtensions::GetLuminosity_Y, &ColorExtensions::GetLuminosity_Y, 0.299f, 0.587f, 0.114f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.ofColor(Color(1, 0, 0, 0)), c.red);
        EXPECT_FLOAT_EQ(c.ofColor(Color(0, 1, 0, 0)), c.green);
        EXPECT_FLOAT_EQ(c.ofColor(Color(0, 0, 1, 0)), c.blue);
        // Each row's weights add up to 1, so white keeps the value 255.
        EXPECT_FLOAT_EQ(c.ofColor32(Color32(255, 255, 255, 0)), 255.0f);
        EXPECT_FLOAT_EQ(c.ofColor32(Color32(100, 0, 0, 255)), 100.0f * c.red);
    }
}

TEST(ColorExtensionsTest, ChannelWiseArithmetic) {
    EXPECT_EQ(ColorExtensions::Complementary(Color(0.25f, 0.5f, 1.0f, 0.5f)), Color(0.75f, 0.5f, 0.0f, 0.5f));
    // Each colour channel is taken from the full value, as in 255 - 10 = 245, while alpha is
    // carried over.
    EXPECT_EQ(ColorExtensions::Complementary(Color32(10, 20, 30, 40)), Color32(245, 235, 225, 40));
    // Min, Max and Clamp do include alpha: the result takes 0.0 from the second colour.
    EXPECT_EQ(ColorExtensions::Min(Color(0.1f, 0.9f, 0.5f, 1.0f), Color(0.2f, 0.3f, 0.5f, 0.0f)),
              Color(0.1f, 0.3f, 0.5f, 0.0f));
    EXPECT_EQ(ColorExtensions::Max(Color32(1, 9, 5, 255), Color32(2, 3, 5, 0)), Color32(2, 9, 5, 255));
    EXPECT_EQ(ColorExtensions::Clamp(Color32(0, 100, 250, 7), Color32(10, 10, 10, 10), Color32(200, 200, 200, 200)),
              Color32(10, 100, 200, 10));
    EXPECT_EQ(ColorExtensions::Clamp01(Color(-1.0f, 0.5f, 2.0f, 1.5f)), Color(0.0f, 0.5f, 1.0f, 1.0f));
    // Lerp limits the factor, so 2 acts as 1 and gives the end colour.
    EXPECT_EQ(ColorExtensions::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(ColorExtensions::LerpUnclamped(Color32(0, 0, 0, 0), Color32(100, 100, 100, 100), 0.5f),
              Color32(50, 50, 50, 50));
}

}  // namespace
}  // namespace Quillfern::Util
