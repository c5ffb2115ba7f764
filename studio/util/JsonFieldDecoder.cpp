/*
 * Turns one JSON value into a field's type without reporting errors: whatever cannot be read
 * becomes false, 0 or empty text. Member picks the value out of the row, and the Read functions
 * convert it according to its JSON type. Both integer widths share ReadInteger, which sends
 * fractional input through Truncate.
 */
#include "studio/util/JsonFieldDecoder.h"

#include <cmath>
#include <limits>
#include <optional>

#include "studio/util/CollectionExtensions.h"

namespace Quillfern::Util {

namespace {

template <class I>
I Truncate(double value) {
    // Both bounds, -2^(bits-1) and 2^(bits-1), are exact doubles, so the test itself cannot round.
    const double whole = std::trunc(value);
    const double lower = static_cast<double>(std::numeric_limits<I>::min());
    // -lower is one past the largest value, so the upper test is strict. For int32, 2147483647.9
    // gives 2147483647 while 2147483648.0 gives 0. NaN fails both comparisons and, through the
    // negation, also gives 0.
    if (!(whole >= lower && whole < -lower)) return 0;
    return static_cast<I>(whole);
}

template <class I>
I ReadInteger(const nlohmann::json& member) {
    using Limits = std::numeric_limits<I>;
    switch (member.type()) {
        case nlohmann::json::value_t::boolean: return member.get<bool>() ? 1 : 0;
        case nlohmann::json::value_t::number_integer: {
            const auto value = member.get<std::int64_t>();
            return value >= Limits::min() && value <= Limits::max() ? static_cast<I>(value) : 0;
        }
        // The JSON library keeps signed and unsigned integers as separate kinds, and parsed
        // non-negative numbers arrive here. The comparison stays in uint64, so a huge value cannot
        // turn negative before it is checked.
        case nlohmann::json::value_t::number_unsigned: {
            const auto value = member.get<std::uint64_t>();
            return value <= static_cast<std::uint64_t>(Limits::max()) ? static_cast<I>(value) : 0;
        }
        case nlohmann::json::value_t::number_float: return Truncate<I>(member.get<double>());
        case nlohmann::json::value_t::string: {
            const auto& text = member.get_ref<const std::string&>();
            // The integer reading goes first because a double is exact only up to 2^53:
            // "9007199254740993" read as an int64 would otherwise end in 2.
            if (const std::optional<I> exact = CollectionExtensions::TryParse<I>(text)) return *exact;
            if (const std::optional<double> decimal = CollectionExtensions::TryParse<double>(text))
                return Truncate<I>(*decimal);
            return 0;
        }
        default: return 0;
    }
}

}  // namespace

// The result refers either into the row or to this decoder's own null value, so it must not
// outlive them.
const nlohmann::json& JsonFieldDecoder::Member(const char* name) const {
    if (!_row.is_object()) return _missing;
    const auto it = _row.find(name);
    return it != _row.end() ? *it : _missing;
}

bool JsonFieldDecoder::ReadBool(const nlohmann::json& member) {
    if (member.is_boolean()) return member.get<bool>();
    if (member.is_number()) return member.get<double>() != 0.0;
    if (!member.is_string()) return false;
    const auto& text = member.get_ref<const std::string&>();
    // Text that is no boolean word counts as true unless empty, so the string "0" reads true
    // although the number 0 reads false.
    return CollectionExtensions::TryParse<bool>(text).value_or(!text.empty());
}

std::int32_t JsonFieldDecoder::ReadInt(const nlohmann::json& member) { return ReadInteger<std::int32_t>(member); }

std::int64_t JsonFieldDecoder::ReadLong(const nlohmann::json& member) { return ReadInteger<std::int64_t>(member); }

float JsonFieldDecoder::ReadFloat(const nlohmann::json& member) {
    if (member.is_number()) return member.get<float>();
    if (member.is_boolean()) return member.get<bool>() ? 1.0f : 0.0f;
    if (member.is_string())
        return CollectionExtensions::TryParse<float>(member.get_ref<const std::string&>()).value_or(0.0f);
    return 0.0f;
}

std::string JsonFieldDecoder::ReadText(const nlohmann::json& member) {
    if (member.is_string()) return member.get<std::string>();
    // dump() gives the JSON spelling, so the number 30 becomes "30" and true becomes "true".
    if (member.is_number() || member.is_boolean()) return member.dump();
    return "";
}

}  // namespace Quillfern::Util
