#pragma once

#include <cstdint>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace Engine {

// A compact 8-bit-per-channel colour, for pixel data and vertex colours.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Channels are clamped to [0, 1] and rounded to the nearest step (halves to even, as Unity).
    explicit Color32(Color color)
        : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}
    constexpr explicit operator Color() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    // Channels are truncated, as in Unity.
    static constexpr Color32 LerpUnclamped(Color32 from, Color32 to, float t) {
        return {Blend(from.r, to.r, t), Blend(from.g, to.g, t), Blend(from.b, to.b, t), Blend(from.a, to.a, t)};
    }
    static constexpr Color32 Lerp(Color32 from, Color32 to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }

private:
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
    // Outside [0, 1], t can leave the byte range: wrap modulo 256 rather than overflow.
    static constexpr std::uint8_t Blend(std::uint8_t from, std::uint8_t to, float t) {
        const float blended = static_cast<float>(from) + static_cast<float>(to - from) * t;
        return static_cast<std::uint8_t>(static_cast<int>(blended));
    }
};

// Exact, as the channels are integers.
constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

inline std::ostream& operator<<(std::ostream& out, Color32 color) {
    return out << "RGBA(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace Engine
