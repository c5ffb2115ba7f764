/*
 * Widens a float by way of its shortest decimal text, so the resulting double shows no extra
 * digits.
 */
#include "studio/util/JsonFieldEncoder.h"

#include <charconv>
#include <cmath>

namespace Quillfern::Util {

double JsonFieldEncoder::Widen(float value) {
    // Infinities and NaN have no decimal digits to carry over.
    if (!std::isfinite(value)) return value;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double widened = value;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

}  // namespace Quillfern::Util
