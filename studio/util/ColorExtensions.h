// ColorExtensions: named-colour wrappers for log and UI text, and small colour arithmetic.
//
// The wrappers return the text unchanged: our builds print log and UI text without rich-text
// colour tags, so game code can mark a message Red or Yellow without the tags ever showing up
// in a log file or a crash report. WithColor is the single place that would add them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

// The web colour names and their sRGB values, grouped by hue, as X(Name, 0xRRGGBB).
#define QUILLFERN_NAMED_COLOURS(X)                                                                         \
    X(MediumVioletRed, 0xC71585) X(DeepPink, 0xFF1493) X(PaleVioletRed, 0xDB7093) X(HotPink, 0xFF69B4)    \
    X(LightPink, 0xFFB6C1) X(Pink, 0xFFC0CB)                                                               \
    X(DarkRed, 0x8B0000) X(Red, 0xFF0000) X(Firebrick, 0xB22222) X(Crimson, 0xDC143C)                      \
    X(IndianRed, 0xCD5C5C) X(LightCoral, 0xF08080) X(Salmon, 0xFA8072) X(DarkSalmon, 0xE9967A)            \
    X(LightSalmon, 0xFFA07A)                                                                               \
    X(OrangeRed, 0xFF4500) X(Tomato, 0xFF6347) X(DarkOrange, 0xFF8C00) X(Coral, 0xFF7F50)                  \
    X(Orange, 0xFFA500)                                                                                    \
    X(DarkKhaki, 0xBDB76B) X(Gold, 0xFFD700) X(Khaki, 0xF0E68C) X(PeachPuff, 0xFFDAB9)                     \
    X(Yellow, 0xFFFF00) X(PaleGoldenrod, 0xEEE8AA) X(Moccasin, 0xFFE4B5) X(PapayaWhip, 0xFFEFD5)          \
    X(LightGoldenrodYellow, 0xFAFAD2) X(LemonChiffon, 0xFFFACD) X(LightYellow, 0xFFFFE0)                   \
    X(Maroon, 0x800000) X(Brown, 0xA52A2A) X(SaddleBrown, 0x8B4513) X(Sienna, 0xA0522D)                    \
    X(Chocolate, 0xD2691E) X(DarkGoldenrod, 0xB8860B) X(Peru, 0xCD853F) X(RosyBrown, 0xBC8F8F)            \
    X(Goldenrod, 0xDAA520) X(SandyBrown, 0xF4A460) X(Tan, 0xD2B48C) X(Burlywood, 0xDEB887)                \
    X(Wheat, 0xF5DEB3) X(NavajoWhite, 0xFFDEAD) X(Bisque, 0xFFE4C4) X(BlanchedAlmond, 0xFFEBCD)           \
    X(Cornsilk, 0xFFF8DC)                                                                                  \
    X(DarkGreen, 0x006400) X(Green, 0x008000) X(DarkOliveGreen, 0x556B2F) X(ForestGreen, 0x228B22)        \
    X(SeaGreen, 0x2E8B57) X(Olive, 0x808000) X(OliveDrab, 0x6B8E23) X(MediumSeaGreen, 0x3CB371)           \
    X(LimeGreen, 0x32CD32) X(Lime, 0x00FF00) X(SpringGreen, 0x00FF7F) X(MediumSpringGreen, 0x00FA9A)      \
    X(DarkSeaGreen, 0x8FBC8F) X(MediumAquamarine, 0x66CDAA) X(YellowGreen, 0x9ACD32)                       \
    X(LawnGreen, 0x7CFC00) X(Chartreuse, 0x7FFF00) X(LightGreen, 0x90EE90) X(GreenYellow, 0xADFF2F)       \
    X(PaleGreen, 0x98FB98)                                                                                 \
    X(Teal, 0x008080) X(DarkCyan, 0x008B8B) X(LightSeaGreen, 0x20B2AA) X(CadetBlue, 0x5F9EA0)              \
    X(DarkTurquoise, 0x00CED1) X(MediumTurquoise, 0x48D1CC) X(Turquoise, 0x40E0D0) X(Aqua, 0x00FFFF)      \
    X(Cyan, 0x00FFFF) X(Aquamarine, 0x7FFFD4) X(PaleTurquoise, 0xAFEEEE) X(LightCyan, 0xE0FFFF)           \
    X(Navy, 0x000080) X(DarkBlue, 0x00008B) X(MediumBlue, 0x0000CD) X(Blue, 0x0000FF)                      \
    X(MidnightBlue, 0x191970) X(RoyalBlue, 0x4169E1) X(SteelBlue, 0x4682B4) X(DodgerBlue, 0x1E90FF)       \
    X(DeepSkyBlue, 0x00BFFF) X(CornflowerBlue, 0x6495ED) X(SkyBlue, 0x87CEEB) X(LightSkyBlue, 0x87CEFA)   \
    X(LightSteelBlue, 0xB0C4DE) X(LightBlue, 0xADD8E6) X(PowderBlue, 0xB0E0E6)                             \
    X(Indigo, 0x4B0082) X(Purple, 0x800080) X(DarkMagenta, 0x8B008B) X(DarkViolet, 0x9400D3)               \
    X(DarkSlateBlue, 0x483D8B) X(BlueViolet, 0x8A2BE2) X(DarkOrchid, 0x9932CC) X(Fuchsia, 0xFF00FF)       \
    X(Magenta, 0xFF00FF) X(SlateBlue, 0x6A5ACD) X(MediumSlateBlue, 0x7B68EE) X(MediumOrchid, 0xBA55D3)    \
    X(MediumPurple, 0x9370DB) X(Orchid, 0xDA70D6) X(Violet, 0xEE82EE) X(Plum, 0xDDA0DD)                    \
    X(Thistle, 0xD8BFD8) X(Lavender, 0xE6E6FA)                                                             \
    X(MistyRose, 0xFFE4E1) X(AntiqueWhite, 0xFAEBD7) X(Linen, 0xFAF0E6) X(Beige, 0xF5F5DC)                 \
    X(WhiteSmoke, 0xF5F5F5) X(LavenderBlush, 0xFFF0F5) X(OldLace, 0xFDF5E6) X(AliceBlue, 0xF0F8FF)        \
    X(Seashell, 0xFFF5EE) X(GhostWhite, 0xF8F8FF) X(Honeydew, 0xF0FFF0) X(FloralWhite, 0xFFFAF0)          \
    X(Azure, 0xF0FFFF) X(MintCream, 0xF5FFFA) X(Snow, 0xFFFAFA) X(Ivory, 0xFFFFF0) X(White, 0xFFFFFF)     \
    X(Black, 0x000000) X(DarkSlateGray, 0x2F4F4F) X(DimGray, 0x696969) X(SlateGray, 0x708090)              \
    X(Gray, 0x808080) X(LightSlateGray, 0x778899) X(DarkGray, 0xA9A9A9) X(Silver, 0xC0C0C0)                \
    X(LightGray, 0xD3D3D3) X(Gainsboro, 0xDCDCDC)

namespace Quillfern::Util {

class ColorExtensions final {
public:
    ColorExtensions() = delete;

    static std::string WithColor(std::string_view s, Engine::Color color);
    static std::string WithColor(std::string_view s, Engine::Color32 color);
    // The colour of a web colour name in any letter case ("Gold", "gainsboro"); none when unknown.
    static std::optional<Engine::Color32> NamedColor(std::string_view colourName);
    // WithColor with the named colour; an unknown name still returns the text.
    static std::string Named(std::string_view colourName, std::string_view s);

#define QUILLFERN_COLOUR_WRAPPER(colour, rgb) \
    static std::string colour(std::string_view s) { return Named(#colour, s); }
    QUILLFERN_NAMED_COLOURS(QUILLFERN_COLOUR_WRAPPER)
#undef QUILLFERN_COLOUR_WRAPPER

    // The float forms work in channel units (0 to 1), the packed forms in bytes (0 to 255);
    // alpha never counts in a measure of brightness and is kept by Complementary.
    static Engine::Color Complementary(Engine::Color c);
    static Engine::Color32 Complementary(Engine::Color32 c);
    static Engine::Color Lerp(Engine::Color a, Engine::Color b, float t);
    static Engine::Color32 Lerp(Engine::Color32 a, Engine::Color32 b, float t);
    static Engine::Color LerpUnclamped(Engine::Color a, Engine::Color b, float t);
    static Engine::Color32 LerpUnclamped(Engine::Color32 a, Engine::Color32 b, float t);
    // HSL lightness: the mean of the largest and the smallest channel.
    static float GetLightness(Engine::Color c);
    static float GetLightness(Engine::Color32 c);
    static float MaxChannel(Engine::Color c);
    static std::uint8_t MaxChannel(Engine::Color32 c);
    static float MinChannel(Engine::Color c);
    static std::uint8_t MinChannel(Engine::Color32 c);
    static float GetAverage(Engine::Color c);
    static float GetAverage(Engine::Color32 c);
    static float GetLuminosity(Engine::Color c);
    static float GetLuminosity(Engine::Color32 c);
    static float GetLuminosity_BT709(Engine::Color c);
    static float GetLuminosity_BT709(Engine::Color32 c);
    static float GetLuminosity_RMY(Engine::Color c);
    static float GetLuminosity_RMY(Engine::Color32 c);
    static float GetLuminosity_Y(Engine::Color c);
    static float GetLuminosity_Y(Engine::Color32 c);
    // Channel by channel, alpha included.
    static Engine::Color Min(Engine::Color a, Engine::Color b);
    static Engine::Color32 Min(Engine::Color32 a, Engine::Color32 b);
    static Engine::Color Max(Engine::Color a, Engine::Color b);
    static Engine::Color32 Max(Engine::Color32 a, Engine::Color32 b);
    static Engine::Color Clamp(Engine::Color c, Engine::Color min, Engine::Color max);
    static Engine::Color32 Clamp(Engine::Color32 c, Engine::Color32 min, Engine::Color32 max);
    static Engine::Color Clamp01(Engine::Color c);
};

}  // namespace Quillfern::Util
