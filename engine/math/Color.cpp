/*
 * Converts colours between RGB and HSV and prints them. Both conversions divide the hue circle
 * into six sectors, so a hue of 0 to 1 is scaled by 6 on the way in and divided by 6 on the way
 * out.
 */
#include "engine/math/Color.h"

#include <ostream>

namespace Engine {

Color Color::HSVToRGB(float hue, float saturation, float value, bool hdr) {
    if (saturation == 0.0f) {
        return {value, value, value, 1.0f};
    }
    if (value == 0.0f) {
        return black();
    }
    // Hue 0.5 gives sector 3 with fraction 0; at full saturation and value that is lowest 0 and
    // falling 1, so the result is cyan (0, 1, 1).
    const float sector = Mathf::Repeat(hue, 1.0f) * 6.0f;
    const int index = static_cast<int>(sector);
    const float fraction = sector - static_cast<float>(index);
    const float lowest = value * (1.0f - saturation);
    const float falling = value * (1.0f - saturation * fraction);
    const float rising = value * (1.0f - saturation * (1.0f - fraction));
    Color result;
    // Repeat may round up to exactly 1, which is the same hue as 0.
    switch (index % 6) {
        // The three-value form leaves alpha at its default of 1.
        case 0: result = {value, rising, lowest}; break;
        case 1: result = {falling, value, lowest}; break;
        case 2: result = {lowest, value, rising}; break;
        case 3: result = {lowest, falling, value}; break;
        case 4: result = {rising, lowest, value}; break;
        default: result = {value, lowest, falling}; break;
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

void Color::RGBToHSV(Color color, float& hue, float& saturation, float& value) {
    // The dominant channel picks the sextant pair: red around 0, green around 1/3, blue around 2/3.
    float offset = 0.0f;
    float dominant = color.r;
    float next = color.g;
    float previous = color.b;
    // Ties go to the earlier channel, red before green before blue. Cyan therefore counts as
    // green: offset 2 plus (1 - 0) / 1 is 3, and 3 / 6 gives hue 0.5.
    if (color.b > color.g && color.b > color.r) {
        offset = 4.0f;
        dominant = color.b;
        next = color.r;
        previous = color.g;
    } else if (color.g > color.r) {
        offset = 2.0f;
        dominant = color.g;
        next = color.b;
        previous = color.r;
    }

    value = dominant;
    // Black has no hue or saturation, and returning here avoids dividing by a zero value below.
    if (value == 0.0f) {
        hue = 0.0f;
        saturation = 0.0f;
        return;
    }
    const float range = value - Mathf::Min(next, previous);
    // All channels are equal for a grey, so the difference is zero too and hue comes out as 0.
    if (range == 0.0f) {
        saturation = 0.0f;
        hue = offset + (next - previous);
    } else {
        saturation = range / value;
        hue = offset + (next - previous) / range;
    }
    hue /= 6.0f;
    // Happens when red dominates and blue exceeds green: (1, 0, 0.5) gives -0.5 / 6, about -0.083,
    // which wraps to 0.917.
    if (hue < 0.0f) {
        hue += 1.0f;
    }
}

std::ostream& operator<<(std::ostream& out, Color color) {
    return out << "RGBA(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}

}  // namespace Engine
