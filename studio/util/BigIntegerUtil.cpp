/*
 * Shortens decimal text to three leading digits and a letter unit, and expands such text again.
 * Both work on characters alone, so length sets no numeric limit. The units count like spreadsheet
 * columns, with no zero letter: A is 1, Z is 26, AA is 27.
 */
#include "studio/util/BigIntegerUtil.h"

#include <algorithm>

namespace Quillfern::Util {

namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// All zeros become a single "0", which both callers compare against so that zero never carries a
// minus sign.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

}  // namespace

std::string BigIntegerUtil::ToUnitString(std::string_view decimalDigits) {
    const bool negative = !decimalDigits.empty() && decimalDigits.front() == '-';
    if (negative) decimalDigits.remove_prefix(1);
    if (!IsDigits(decimalDigits)) return "";
    const std::string_view digits = WithoutLeadingZeros(decimalDigits);
    const std::string sign = negative && digits != "0" ? "-" : "";
    const size_t count = digits.size();
    if (count < 4) return sign + std::string(digits);

    std::string unit;
    // The unit number, at least 1 here because shorter numbers have returned; the loop's index - 1
    // therefore cannot wrap. With 82 digits it is 27: letter 26 writes A and leaves index 1, then
    // letter 0 puts another A in front, giving AA.
    size_t index = (count - 1) / 3;
    size_t letter = 0;
    do {
        letter = index - 1;
        unit.insert(unit.begin(), static_cast<char>(ALPHABET_START_CHAR + letter % ALPHABET_COUNT));
        index = letter / ALPHABET_COUNT;
    } while (letter >= static_cast<size_t>(ALPHABET_COUNT));

    // One to three digits stand before the point: seven digits give 6 % 3 + 1 = 1, so 1234567
    // becomes 1.23B.
    const size_t lead = (count - 1) % 3 + 1;
    std::string text = sign + std::string(digits.substr(0, lead));
    if (lead < 3) text += '.' + std::string(digits.substr(lead, 3 - lead));
    return text + unit;
}

std::optional<std::string> BigIntegerUtil::ParseFromUnitString(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);

    size_t unitStart = text.size();
    while (unitStart > 0 && IsLetter(text[unitStart - 1])) --unitStart;
    const std::string_view letters = text.substr(unitStart);
    const std::string_view number = text.substr(0, unitStart);
    // The cap bounds the zeros appended below: ZZZ is unit 18278, already 54834 places.
    if (letters.size() > MAX_UNIT_LETTERS) return std::nullopt;

    const size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    if (!IsDigits(whole) || (point != std::string_view::npos && !IsDigits(fraction))) return std::nullopt;

    size_t index = 0;
    for (char c : letters) {
        const char upper = c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
        index = index * ALPHABET_COUNT + static_cast<size_t>(upper - ALPHABET_START_CHAR + 1);
    }
    // Moves the point right by three places per unit. For 12.3a the shift is 3: "12" takes the "3"
    // and two zeros, giving 12300.
    const size_t shift = index * 3;
    std::string digits(whole);
    digits += fraction.substr(0, std::min(shift, fraction.size()));
    digits.append(shift - std::min(shift, fraction.size()), '0');

    const std::string_view plain = WithoutLeadingZeros(digits);
    return (negative && plain != "0" ? "-" : "") + std::string(plain);
}

}  // namespace Quillfern::Util
