/*
 * Turns single JSON values into int32, bool or string with lenient rules and words the failures
 * for a log line. Field picks a TryRead overload by the field's type; the overloads assign `out`
 * on success alone, so a rejected scalar keeps its default while Field notes the member's name.
 * DescribeProblems looks those names up again in the object, which the reader holds by reference
 * and which must therefore outlive it.
 */
#include "studio/core/JsonRecordReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "studio/core/JsonTextWriter.h"
#include "studio/util/StringExtensions.h"

namespace Quillfern::Core {

namespace {

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool FromDouble(double value, std::int32_t& out) {
    // NaN compares false with both bounds below and would otherwise reach the cast, which is
    // undefined for it.
    if (!std::isfinite(value)) return false;
    // Cutting comes before the range check, so 2147483647.9 reads as 2147483647 while 2147483648.0
    // is refused.
    const double whole = std::trunc(value);
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(whole);
    return true;
}

bool FromText(std::string_view text, std::int32_t& out) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    // Demanding at == end refuses trailing text such as "12abc". "1e3" stops at the "e" here and
    // is read as 1000 by the double attempt below; digits too long for 64 bits also fall through
    // and fail the range check there.
    if (auto [at, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && at == end) {
        if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
            return false;
        out = static_cast<std::int32_t>(whole);
        return true;
    }
    double number = 0;
    if (auto [at, ec] = std::from_chars(text.data(), end, number); ec == std::errc() && at == end)
        return FromDouble(number, out);
    return false;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool JsonRecordReader::TryRead(const nlohmann::ordered_json& value, std::int32_t& out) {
    if (value.is_number_integer()) {
        // Unsigned values are read apart because one above the int64 maximum would turn negative
        // as int64: 18446744073709551615 would become -1 and pass as in range.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
            out = static_cast<std::int32_t>(number);
            return true;
        }
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            return false;
        out = static_cast<std::int32_t>(number);
        return true;
    }
    if (value.is_number_float()) return FromDouble(value.get<double>(), out);
    if (value.is_string()) return FromText(value.get_ref<const std::string&>(), out);
    return false;
}

bool JsonRecordReader::TryRead(const nlohmann::ordered_json& value, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    if (value.is_number()) {
        // Reading as double covers integers and fractions alike, so 0.5 counts as true.
        out = value.get<double>() != 0;
        return true;
    }
    if (value.is_string()) {
        const std::string_view text = Trim(value.get_ref<const std::string&>());
        // Of strings, just the two words are accepted; "1" is refused although the number 1 reads
        // as true.
        if (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false")) {
            out = EqualsIgnoreCase(text, "true");
            return true;
        }
    }
    return false;
}

bool JsonRecordReader::TryRead(const nlohmann::ordered_json& value, std::string& out) {
    if (value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    if (value.is_number() || value.is_boolean()) {
        out = value.dump();
        return true;
    }
    return false;
}

std::string JsonRecordReader::DescribeProblems() const {
    std::string text;
    for (const std::string& name : _problems) {
        // at() finds the member because Field notes names it has found in this same object,
        // provided the object has not been changed since.
        if (!text.empty()) text += ", ";
        text += name + " (" + Describe(_object.at(name)) + ")";
    }
    return text;
}

std::string JsonRecordReader::Describe(const nlohmann::ordered_json& value) {
    return Util::StringExtensions::Short(JsonTextWriter::Write(value), 40);
}

}  // namespace Quillfern::Core
