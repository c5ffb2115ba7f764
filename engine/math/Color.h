/*
 * Defines the colour value type with its named constants, interpolation and arithmetic. Each
 * binary operator takes its colour by value and applies the matching compound operator to that
 * copy, so the channel rules live in one place. Nothing in the arithmetic clamps, so results can
 * leave [0, 1] in any channel, alpha included.
 */
#pragma once

#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace Engine {

// A linear-space RGBA colour with float channels, usually in [0, 1] (HDR values may exceed 1).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default-constructed Color is black rather than clear.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    // Explicit in both directions, so a vector never turns into a colour unnoticed; x, y, z, w map
    // to r, g, b, a.
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    // The named colours are functions because a static constexpr member of type Color could not be
    // initialized here, where the class is still incomplete.
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Unity's yellow is a warmer (255, 235, 4), not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    // Black with zero alpha, unlike black(), which is opaque.
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr float& operator[](int index) {
        switch (index) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            // In a constant expression a bad index fails to compile instead of throwing.
            default: throw std::out_of_range("Color index must be in [0, 3]");
        }
    }
    // Reuses the switch above. Casting away const is allowed because the channel is only read and
    // returned by value.
    constexpr float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    // Perceived luminance with Rec. 601 weights, ignoring alpha.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, so an opaque dark colour still reports a small maximum.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // t is not limited: from 0.2 to 0.6 with t 1.5 gives 0.8. Alpha is interpolated like the other
    // channels.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

    // Hue wraps around [0, 1). With hdr false the result is clamped to [0, 1]. Alpha is 1.
    static Color HSVToRGB(float hue, float saturation, float value, bool hdr = true);
    // Hue in [0, 1); alpha is ignored.
    static void RGBToHSV(Color color, float& hue, float& saturation, float& value);

    // Adding two opaque colours gives alpha 2.
    constexpr Color& operator+=(Color other) {
        r += other.r;
        g += other.g;
        b += other.b;
        a += other.a;
        return *this;
    }
    // Subtracting two opaque colours leaves alpha 0.
    constexpr Color& operator-=(Color other) {
        r -= other.r;
        g -= other.g;
        b -= other.b;
        a -= other.a;
        return *this;
    }
    // White leaves the other colour unchanged, so this works as a tint.
    constexpr Color& operator*=(Color other) {
        r *= other.r;
        g *= other.g;
        b *= other.b;
        a *= other.a;
        return *this;
    }
    // Scales alpha as well: an opaque colour times 0.5 becomes half transparent as well as darker.
    // To dim only the colour, restore alpha afterwards.
    constexpr Color& operator*=(float scalar) {
        r *= scalar;
        g *= scalar;
        b *= scalar;
        a *= scalar;
        return *this;
    }
    constexpr Color& operator/=(float scalar) {
        r /= scalar;
        g /= scalar;
        b /= scalar;
        a /= scalar;
        return *this;
    }
};

// Channel by channel, alpha included, as in Unity.
constexpr Color operator+(Color x, Color y) { return x += y; }
constexpr Color operator-(Color x, Color y) { return x -= y; }
constexpr Color operator*(Color x, Color y) { return x *= y; }
constexpr Color operator*(Color color, float scalar) { return color *= scalar; }
constexpr Color operator*(float scalar, Color color) { return color *= scalar; }
constexpr Color operator/(Color color, float scalar) { return color /= scalar; }

// Approximate, like Unity (it compares the colours as Vector4s).
constexpr bool operator==(Color x, Color y) { return static_cast<Vector4>(x) == static_cast<Vector4>(y); }
// Built on ==, so it shares the same tolerance and nearly equal colours do not count as different.
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

std::ostream& operator<<(std::ostream& out, Color color);

}  // namespace Engine
