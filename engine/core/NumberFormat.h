#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// Renders one number through a .NET composite pattern, so that text written for C#'s
// string.Format ("Lv.{0}", "{0:#,0}", "{0:0.0%}") comes out the same.
//
// A pattern is literal text with "{0}" items ("{{" and "}}" are literal braces). An item may
// carry an alignment ("{0,6}" pads on the left, "{0,-6}" on the right) and a custom numeric
// format after a colon: '0' and '#' digit placeholders, '.', ',' (grouping between placeholders,
// divide by 1000 right before the decimal point), '%' (times 100), quoted ("..." or '...') and
// backslash-escaped literals, and up to three ';'-separated sections for positive, negative and
// zero values. Standard formats ("F2", "N0") and exponent notation are not supported: like
// malformed patterns, they throw std::invalid_argument.
//
// As in .NET, custom formats round half away from zero on the number's decimal digits - 15
// significant digits for a double, 7 for a float - rather than on its exact binary value, so
// 2.675 shows as 2.68 with "0.00". A result that rounds to zero never gets a minus sign, as on
// Unity's runtime (.NET Core would print "-0").
// A bare "{0}" prints the shortest text that reads back to the same value (integers exactly),
// switching to exponent form ("1E+15", "1E-05") outside [1e-4, 1e15) - [1e-4, 1e7) for floats.
// NaN and infinities print as "NaN", "Infinity" and "-Infinity" whatever the format.
class NumberFormat final {
public:
    NumberFormat() = delete;

    static std::string Format(std::string_view pattern, double value);
    // Floats get their own overload so that 0.1f prints as "0.1", not as the double it widens to.
    static std::string Format(std::string_view pattern, float value);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static std::string Format(std::string_view pattern, T value) {
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) {
                // Negate after the shift to unsigned so that the most negative value does not overflow.
                return FormatInteger(pattern, true, 0u - static_cast<std::uint64_t>(value));
            }
        }
        return FormatInteger(pattern, false, static_cast<std::uint64_t>(value));
    }

    // Rounds to `decimals` places (0 to 15), halves to even, judged on the 15-digit decimal form
    // of the value as .NET's Math.Round effectively does: 2.25 -> 2.2, 2.35 -> 2.4, 0.05 -> 0.
    static double RoundHalfEven(double value, int decimals);
    // The same rounding, written with exactly `decimals` places: FixedHalfEven(2.25, 1) == "2.2".
    static std::string FixedHalfEven(double value, int decimals);

private:
    static std::string FormatInteger(std::string_view pattern, bool negative, std::uint64_t magnitude);
};

}  // namespace Engine
