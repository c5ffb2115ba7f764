// JsonRecordReader: fills the fields of a record's Serialize declaration from one JSON object,
// the way the studio's stored records are read back:
//
//   - a member that is missing keeps the field's value (its default);
//   - int32: a JSON number or a string holding one (" 120 ", "1e3"), fractions cut toward zero;
//   - bool: true / false, a number (true when not 0) or the string "true" / "false" (any case);
//   - std::string: a string, or a number or boolean in its JSON text;
//   - std::vector<int32_t> / std::vector<bool>: an array of such values;
//   - anything else, or a number outside the int32 range, keeps the field's value and is noted
//     in problems(), so that the caller can log one line for the whole record.
// Fields of other C++ types are left alone.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace Quillfern::Core {

class JsonRecordReader {
public:
    explicit JsonRecordReader(const nlohmann::ordered_json& object) : _object(object) {}

    template <class F>
    void Field(const char* name, F& field) {
        const auto member = _object.find(name);
        if (member == _object.end()) return;
        bool read = true;
        if constexpr (std::is_same_v<F, std::int32_t> || std::is_same_v<F, bool> || std::is_same_v<F, std::string>) {
            read = TryRead(*member, field);
        } else if constexpr (std::is_same_v<F, std::vector<std::int32_t>> || std::is_same_v<F, std::vector<bool>>) {
            read = TryReadArray(*member, field);
        }
        if (!read) _problems.push_back(name);
    }

    // The names of the members that were present but could not be read.
    const std::vector<std::string>& problems() const { return _problems; }
    // "coin ("abc"), stage ([1])": the unreadable members with their JSON text, for a log line.
    std::string DescribeProblems() const;
    // A value's JSON text cut to 40 characters, as log lines show it.
    static std::string Describe(const nlohmann::ordered_json& value);

    // The readings above for one value; false (value untouched) when it does not read.
    static bool TryRead(const nlohmann::ordered_json& value, std::int32_t& out);
    static bool TryRead(const nlohmann::ordered_json& value, bool& out);
    static bool TryRead(const nlohmann::ordered_json& value, std::string& out);

private:
    // An unreadable element becomes the element type's zero; the field still counts as a problem.
    template <class V>
    static bool TryReadArray(const nlohmann::ordered_json& value, V& out) {
        if (!value.is_array()) return false;
        V elements;
        bool all = true;
        for (const auto& element : value) {
            typename V::value_type item{};
            if (!TryRead(element, item)) all = false;
            elements.push_back(item);
        }
        out = std::move(elements);
        return all;
    }

    const nlohmann::ordered_json& _object;
    std::vector<std::string> _problems;
};

}  // namespace Quillfern::Core
