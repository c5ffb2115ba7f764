// BigIntegerUtil: compact text for amounts too large for any built-in integer (coin totals of an
// idle economy), shortened with spreadsheet-style letter units: each unit is a factor of 1000,
// A = 10^3, Z = 10^78, AA = 10^81, AB = 10^84, ...
//
// The amount travels as its decimal text, since the big-integer type that holds it is the
// caller's choice.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quillfern::Util {

class BigIntegerUtil final {
public:
    BigIntegerUtil() = delete;

    static constexpr char ALPHABET_START_CHAR = 'A';
    static constexpr int ALPHABET_COUNT = 26;

    // Up to three digits stay as they are; longer numbers keep three significant digits, cut
    // rather than rounded (1 999 is 1.99A), so an amount never shows more than the player has:
    // 1 234 -> 1.23A, 12 345 -> 12.3A, 123 456 -> 123A. A '-' sign is kept in front and leading
    // zeros are ignored. Text that is not an optional '-' and digits gives "".
    static std::string ToUnitString(std::string_view decimalDigits);
    template <std::integral T>
        requires(!std::is_same_v<T, bool>)
    static std::string ToUnitString(T value) {
        return ToUnitString(std::string_view(std::to_string(value)));
    }

    // Best-effort reverse: the decimal digits of "1.23A", "12.3a", "-5B" or "999". Digits the unit
    // cannot carry are cut (1.2345A is 1234). None for anything else, and for units longer than
    // MAX_UNIT_LETTERS letters, which no real amount reaches.
    static std::optional<std::string> ParseFromUnitString(std::string_view text);

    static constexpr size_t MAX_UNIT_LETTERS = 3;
};

}  // namespace Quillfern::Util
