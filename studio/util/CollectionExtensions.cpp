/*
 * Parses text into booleans, integers and reals, and splits it into lists. The number parsers trim
 * white space, take off the sign and read the magnitude alone, applying the sign last; text that
 * does not fit the expected form as a whole gives no value. Integers share SplitInteger and then
 * check their own range, while float and double share ParseReal.
 */
#include "studio/util/CollectionExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Quillfern::Util {

namespace {

constexpr bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Only text is folded to lower case, so word must be passed in lower case already.
bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != word[i]) return false;
    }
    return true;
}

// Splits off the sign; false when the rest is not a non-empty run of digits.
bool SplitInteger(std::string_view text, bool& negative, std::uint64_t& magnitude) {
    text = Trim(text);
    negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // A run of digits too long for 64 bits reports an error here and so fails as well.
    return error == std::errc() && end == text.data() + text.size();
}

// Whether a number that from_chars found out of range lies above the type (rather than below
// its smallest subnormal), judged by the decimal position of its first significant digit.
bool AboveRange(std::string_view plain) {
    long order = 0;
    size_t i = 0;
    while (i < plain.size() && plain[i] == '0') ++i;
    size_t integerDigits = 0;
    while (i < plain.size() && IsDigit(plain[i])) ++integerDigits, ++i;
    if (integerDigits > 0) {
        // The order is the power of ten of the first significant digit: 123e400 gives 2 + 400 =
        // 402, above the range, and 0.001e-400 gives -3 - 400 = -403, below it.
        order = static_cast<long>(integerDigits) - 1;
        while (i < plain.size() && plain[i] != 'e') ++i;
    } else if (i < plain.size() && plain[i] == '.') {
        ++i;
        long zeros = 0;
        while (i < plain.size() && plain[i] == '0') ++zeros, ++i;
        order = -(zeros + 1);
        while (i < plain.size() && plain[i] != 'e') ++i;
    }
    if (i < plain.size() && plain[i] == 'e') {
        ++i;
        const bool negative = i < plain.size() && plain[i] == '-';
        if (i < plain.size() && (plain[i] == '-' || plain[i] == '+')) ++i;
        long exponent = 0;
        // Capping the exponent at each step keeps a very long one from overflowing long.
        for (; i < plain.size(); ++i) exponent = std::min(exponent * 10 + (plain[i] - '0'), 1'000'000L);
        order += negative ? -exponent : exponent;
    }
    // Values near 1 are never out of range, so the sign of the order is enough to decide.
    return order > 0;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = Trim(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (EqualsIgnoreCase(text, "infinity"))
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    if (EqualsIgnoreCase(text, "nan")) return std::numeric_limits<T>::quiet_NaN();

    // from_chars takes neither a sign nor group separators, so the number is rebuilt without them.
    std::string plain;
    size_t i = 0, mantissaDigits = 0;
    // Commas are dropped wherever they follow the first digit, without checking the group size:
    // 1,234.5 reads as 1234.5. After the point a comma ends the scan and the text is refused.
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && mantissaDigits > 0)); ++i) {
        if (text[i] == ',') continue;
        plain.push_back(text[i]);
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        plain.push_back('.');
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) plain.push_back(text[i]);
    }
    // Digits on either side of the point will do, so "5." and ".5" pass while "." does not.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
        const size_t exponentStart = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) plain.push_back(text[i]);
        // An exponent mark needs at least one digit after it, so 1e and 1e+ are refused.
        if (i == exponentStart) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    T value{};
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Out of range is not a failure: too large becomes infinity and too small becomes zero, with
    // the sign put back below.
    if (error == std::errc::result_out_of_range)
        value = AboveRange(plain) ? std::numeric_limits<T>::infinity() : T{0};
    else if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<bool> CollectionExtensions::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<std::int64_t> CollectionExtensions::ParseSigned(std::string_view text) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!SplitInteger(text, negative, magnitude)) return std::nullopt;
    // The negative side reaches one further: 9223372036854775808 is accepted only with a minus
    // sign.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    // Negated in unsigned arithmetic so that the most negative value does not overflow.
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

std::optional<std::uint64_t> CollectionExtensions::ParseUnsigned(std::string_view text) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    // A minus sign is tolerated on zero alone, so "-0" gives 0 and "-1" gives nothing.
    if (!SplitInteger(text, negative, magnitude) || (negative && magnitude != 0)) return std::nullopt;
    return magnitude;
}

std::optional<float> CollectionExtensions::ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<double> CollectionExtensions::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

// Empty pieces are kept and nothing is trimmed: "a,,b," split at ',' gives "a", "", "b" and "".
// Empty text gives an empty list rather than one empty piece.
std::vector<std::string> CollectionExtensions::ToStringList(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (;;) {
        const size_t at = text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

}  // namespace Quillfern::Util
