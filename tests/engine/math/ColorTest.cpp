/*
 * Checks colour conversion between RGB and HSV, interpolation, and the packed 8-bit colour form.
 * Float results go through NearColor, which allows 1e-5 on each of the four channels, while byte
 * colours must match exactly. One table drives the HSV conversion in both directions, so a row
 * needs a hue and saturation that can be recovered from its RGB; grey and black are tested
 * separately.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace Engine {
namespace {

::testing::AssertionResult NearColor(Color actual, Color expected) {
    const float tolerance = 1e-5f;
    for (int channel = 0; channel < 4; ++channel) {
        if (Mathf::Abs(actual[channel] - expected[channel]) > tolerance) {
            return ::testing::AssertionFailure() << actual << " differs from " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ColorTest, HsvConvertsBothWays) {
    struct Case {
        float hue;
        float saturation;
        float value;
        Color rgb;
    };
    // In the sixth row the smallest channel is 0.8 * (1 - 0.25) = 0.6. In the last, hue 0.95 lies
    // just before the wrap to red, so blue is (1 - 0.95) * 6 = 0.3.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, Color::red()},
        {1.0f / 6.0f, 1.0f, 1.0f, {1.0f, 1.0f, 0.0f}},
        {1.0f / 3.0f, 1.0f, 1.0f, Color::green()},
        {0.5f, 0.5f, 1.0f, {0.5f, 1.0f, 1.0f}},
        {2.0f / 3.0f, 1.0f, 0.5f, {0.0f, 0.0f, 0.5f}},
        {5.0f / 6.0f, 0.25f, 0.8f, {0.8f, 0.6f, 0.8f}},
        {0.95f, 1.0f, 1.0f, {1.0f, 0.0f, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "HSV(" << c.hue << ", " << c.saturation << ", " << c.value << ")");
        EXPECT_TRUE(NearColor(Color::HSVToRGB(c.hue, c.saturation, c.value), c.rgb));
        // Starting outside the valid range makes an output that is never written fail.
        float hue = -1.0f;
        float saturation = -1.0f;
        float value = -1.0f;
        Color::RGBToHSV(c.rgb, hue, saturation, value);
        EXPECT_NEAR(hue, c.hue, 1e-5f);
        EXPECT_NEAR(saturation, c.saturation, 1e-5f);
        EXPECT_NEAR(value, c.value, 1e-5f);
    }
}

TEST(ColorTest, HsvEdgeCases) {
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0.7f, 0.0f, 0.4f), {0.4f, 0.4f, 0.4f}));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red()));
    // Hue wraps, so -1/3 is the same as 2/3, which is blue.
    EXPECT_TRUE(NearColor(Color::HSVToRGB(-1.0f / 3.0f, 1.0f, 1.0f), Color::blue()));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0.0f, 1.0f, 2.0f), {2.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false), Color::red()));

    float hue = -1.0f;
    float saturation = -1.0f;
    float value = -1.0f;
    // Black has neither hue nor saturation; both must be 0, not the result of dividing by zero.
    Color::RGBToHSV(Color::black(), hue, saturation, value);
    EXPECT_EQ(hue, 0.0f);
    EXPECT_EQ(saturation, 0.0f);
    EXPECT_EQ(value, 0.0f);
}

TEST(ColorTest, LerpClampsAndIncludesAlpha) {
    EXPECT_TRUE(NearColor(Color::Lerp(Color::clear(), Color::white(), 0.5f), {0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(NearColor(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white()));
    EXPECT_TRUE(NearColor(Color::LerpUnclamped(Color::black(), Color::gray(), 2.0f), Color::white()));
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
}

TEST(ColorTest, Color32RoundsAndClamps) {
    // Conversion rounds to nearest: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(Color32(Color(1.0f, 0.5f, 0.0f, 0.2f)), Color32(255, 128, 0, 51));
    EXPECT_EQ(Color32(Color(-1.0f, 2.0f, 0.998f, 0.002f)), Color32(0, 255, 254, 1));
    EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
    for (int level = 0; level < 256; ++level) {
        const auto byte = static_cast<std::uint8_t>(level);
        const Color32 original(byte, byte, byte, byte);
        EXPECT_EQ(Color32(static_cast<Color>(original)), original);
    }
    // Interpolating bytes drops the fraction instead: 127.5 becomes 127.
    EXPECT_EQ(Color32::Lerp({0, 100, 200, 255}, {255, 0, 100, 255}, 0.5f), Color32(127, 50, 150, 255));
}

}  // namespace
}  // namespace Engine
