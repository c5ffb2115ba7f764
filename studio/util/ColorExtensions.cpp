/*
 * Turns web colour names into opaque packed colours and does channel-by-channel colour arithmetic.
 * The named text wrappers end in Named, which looks the name up through NamedColor and passes the
 * result to WithColor. The arithmetic comes in two forms, a float one on Color and a byte one on
 * Color32, which share their formulas but not their scale. The functions keep no state, so they
 * can be called in any order.
 */
#include "studio/util/ColorExtensions.h"

#include <algorithm>

namespace Quillfern::Util {

namespace {

// Folds ASCII letters only, without consulting the locale: 'G' becomes 'g', and every other byte
// passes through as it is.
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The size test must come first, because std::equal is given no end for b and would read past it
// if a were longer.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

float Weighted(Engine::Color c, float r, float g, float b) { return r * c.r + g * c.g + b * c.b; }
// Channels are not divided by 255, so the result stays on the byte scale.
float Weighted(Engine::Color32 c, float r, float g, float b) {
    return r * static_cast<float>(c.r) + g * static_cast<float>(c.g) + b * static_cast<float>(c.b);
}

// The upper bound is applied last, so it wins when the bounds are crossed: v 5 with min 10 and max
// 3 gives 3. std::clamp would be undefined there.
std::uint8_t ClampByte(std::uint8_t v, std::uint8_t min, std::uint8_t max) { return std::min(std::max(v, min), max); }

}  // namespace

std::string ColorExtensions::WithColor(std::string_view s, Engine::Color) { return std::string(s); }

std::string ColorExtensions::WithColor(std::string_view s, Engine::Color32) { return std::string(s); }

std::optional<Engine::Color32> ColorExtensions::NamedColor(std::string_view colourName) {
    struct Entry {
        std::string_view name;
        std::uint32_t rgb;
    };
// Stringizes the name, so X(Gold, 0xFFD700) becomes Entry{"Gold", 0xFFD700}. The trailing comma
// lets the entries follow one another in the initializer.
#define QUILLFERN_COLOUR_ENTRY(colour, rgb) Entry{#colour, rgb},
    static constexpr Entry TABLE[] = {QUILLFERN_NAMED_COLOURS(QUILLFERN_COLOUR_ENTRY)};
#undef QUILLFERN_COLOUR_ENTRY
    // A linear scan in table order. The casts keep only the low byte of each shift: for 0xFFD700
    // they give 0xFF, then 0xD7 out of 0xFFD7, then 0x00. Alpha is fixed at 255.
    for (const Entry& entry : TABLE)
        if (EqualsIgnoreCase(entry.name, colourName))
            return Engine::Color32(static_cast<std::uint8_t>(entry.rgb >> 16),
                                   static_cast<std::uint8_t>(entry.rgb >> 8), static_cast<std::uint8_t>(entry.rgb),
                                   255);
    return std::nullopt;
}

// Opaque white stands in for an unknown name, so a misspelt colour never costs the caller the
// text.
std::string ColorExtensions::Named(std::string_view colourName, std::string_view s) {
    return WithColor(s, NamedColor(colourName).value_or(Engine::Color32(255, 255, 255, 255)));
}

// Nothing is clamped here: a channel of 1.5 becomes -0.5. Apply Clamp01 to the result when it must
// stay within 0 to 1.
Engine::Color ColorExtensions::Complementary(Engine::Color c) { return {1.0f - c.r, 1.0f - c.g, 1.0f - c.b, c.a}; }

// The subtraction is done in int and stays within 0 to 255, so the casts lose nothing: 200 becomes
// 55.
Engine::Color32 ColorExtensions::Complementary(Engine::Color32 c) {
    return {static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
            static_cast<std::uint8_t>(255 - c.b), c.a};
}

Engine::Color ColorExtensions::Lerp(Engine::Color a, Engine::Color b, float t) { return Engine::Color::Lerp(a, b, t); }

Engine::Color32 ColorExtensions::Lerp(Engine::Color32 a, Engine::Color32 b, float t) {
    return Engine::Color32::Lerp(a, b, t);
}

Engine::Color ColorExtensions::LerpUnclamped(Engine::Color a, Engine::Color b, float t) {
    return Engine::Color::LerpUnclamped(a, b, t);
}

Engine::Color32 ColorExtensions::LerpUnclamped(Engine::Color32 a, Engine::Color32 b, float t) {
    return Engine::Color32::LerpUnclamped(a, b, t);
}

float ColorExtensions::GetLightness(Engine::Color c) { return (MaxChannel(c) + MinChannel(c)) / 2.0f; }

// The two bytes are added as int, so 255 + 255 does not wrap, and halved as float, which keeps the
// fraction: pure red gives 127.5.
float ColorExtensions::GetLightness(Engine::Color32 c) {
    return static_cast<float>(MaxChannel(c) + MinChannel(c)) / 2.0f;
}

float ColorExtensions::MaxChannel(Engine::Color c) { return std::max({c.r, c.g, c.b}); }

std::uint8_t ColorExtensions::MaxChannel(Engine::Color32 c) { return std::max({c.r, c.g, c.b}); }

float ColorExtensions::MinChannel(Engine::Color c) { return std::min({c.r, c.g, c.b}); }

std::uint8_t ColorExtensions::MinChannel(Engine::Color32 c) { return std::min({c.r, c.g, c.b}); }

float ColorExtensions::GetAverage(Engine::Color c) { return (c.r + c.g + c.b) / 3.0f; }

// The sum is also an int, reaching 765 for white, before the division brings it back to 255.
float ColorExtensions::GetAverage(Engine::Color32 c) { return static_cast<float>(c.r + c.g + c.b) / 3.0f; }

// In each of the luminosity weightings the three factors add up to 1, so white measures about 1
// here and about 255 in the packed form. Keep that sum when changing a factor, or the range
// shifts.
float ColorExtensions::GetLuminosity(Engine::Color c) { return Weighted(c, 0.21f, 0.72f, 0.07f); }

float ColorExtensions::GetLuminosity(Engine::Color32 c) { return Weighted(c, 0.21f, 0.72f, 0.07f); }

float ColorExtensions::GetLuminosity_BT709(Engine::Color c) { return Weighted(c, 0.2125f, 0.7154f, 0.0721f); }

float ColorExtensions::GetLuminosity_BT709(Engine::Color32 c) { return Weighted(c, 0.2125f, 0.7154f, 0.0721f); }

// Red weighs most in this set, unlike the others, where green does: pure red measures 0.5 here
// against 0.2125 with the BT709 weights.
float ColorExtensions::GetLuminosity_RMY(Engine::Color c) { return Weighted(c, 0.5f, 0.419f, 0.081f); }

float ColorExtensions::GetLuminosity_RMY(Engine::Color32 c) { return Weighted(c, 0.5f, 0.419f, 0.081f); }

float ColorExtensions::GetLuminosity_Y(Engine::Color c) { return Weighted(c, 0.299f, 0.587f, 0.114f); }

float ColorExtensions::GetLuminosity_Y(Engine::Color32 c) { return Weighted(c, 0.299f, 0.587f, 0.114f); }

// The result can be a colour that is neither input: red and green, both opaque, give opaque black.
Engine::Color ColorExtensions::Min(Engine::Color a, Engine::Color b) {
    return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), std::min(a.a, b.a)};
}

Engine::Color32 ColorExtensions::Min(Engine::Color32 a, Engine::Color32 b) {
    return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), std::min(a.a, b.a)};
}

Engine::Color ColorExtensions::Max(Engine::Color a, Engine::Color b) {
    return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), std::max(a.a, b.a)};
}

Engine::Color32 ColorExtensions::Max(Engine::Color32 a, Engine::Color32 b) {
    return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), std::max(a.a, b.a)};
}

// Each channel has its own bounds, taken from the same channel of min and max, so alpha is limited
// by their alphas.
Engine::Color ColorExtensions::Clamp(Engine::Color c, Engine::Color min, Engine::Color max) {
    return {Engine::Mathf::Clamp(c.r, min.r, max.r), Engine::Mathf::Clamp(c.g, min.g, max.g),
            Engine::Mathf::Clamp(c.b, min.b, max.b), Engine::Mathf::Clamp(c.a, min.a, max.a)};
}

Engine::Color32 ColorExtensions::Clamp(Engine::Color32 c, Engine::Color32 min, Engine::Color32 max) {
    return {ClampByte(c.r, min.r, max.r), ClampByte(c.g, min.g, max.g), ClampByte(c.b, min.b, max.b),
            ClampByte(c.a, min.a, max.a)};
}

Engine::Color ColorExtensions::Clamp01(Engine::Color c) {
    return Clamp(c, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

}  // namespace Quillfern::Util
