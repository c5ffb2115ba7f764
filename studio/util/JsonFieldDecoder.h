// JsonFieldDecoder: the archive behind StringExtensions::DecodeTo; it fills the fields of a
// record's Serialize declaration from one JSON object, the way the design tables are read:
// leniently, because the tables are exported from spreadsheets that write numbers as text.
//
// Each field is set from the member of its name; a missing member reads like null.
//   bool         JSON true / false as they are; a number is true when it is not 0; a string is
//                true for "true", false for "false" (any letter case, surrounding white space
//                allowed) and otherwise true exactly when it is non-empty; anything else false.
//   int32/int64  an integer number as it is; a fractional number truncated toward zero; a string
//                holding an integer ("30", " -7 ") as that integer, else one holding a decimal
//                number ("2.5", "1e3", "1,000") truncated toward zero; true is 1; a value out
//                of the field's range, any other string, null, false, arrays and objects are 0.
//   enumeration  (int32-based) when the member's text is non-empty and the enumeration's own
//                Parse(std::string_view, E&), found next to it, accepts it, that value; else the
//                int32 reading above, cast to the enumeration.
//   float        a number as it is; a string holding a decimal number (CollectionExtensions'
//                invariant reading) as that number; true is 1; anything else 0.
//   std::string  a string as it is; a number in its JSON text ("30", "2.5"); "true" / "false";
//                anything else "".
// Fields of any other type keep their value.
#pragma once

#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quillfern::Util {

class JsonFieldDecoder {
public:
    explicit JsonFieldDecoder(const nlohmann::json& row) : _row(row) {}

    template <class F>
    void Field(const char* name, F& field) {
        const nlohmann::json& member = Member(name);
        if constexpr (std::is_same_v<F, bool>) {
            field = ReadBool(member);
        } else if constexpr (std::is_same_v<F, std::int32_t>) {
            field = ReadInt(member);
        } else if constexpr (std::is_same_v<F, std::int64_t>) {
            field = ReadLong(member);
        } else if constexpr (std::is_same_v<F, float>) {
            field = ReadFloat(member);
        } else if constexpr (std::is_same_v<F, std::string>) {
            field = ReadText(member);
        } else if constexpr (std::is_enum_v<F>) {
            if constexpr (std::is_same_v<std::underlying_type_t<F>, std::int32_t>) field = ReadEnum<F>(member);
        }
    }

    // The readings above, for callers that pick single members out of a row (a table's "id").
    static bool ReadBool(const nlohmann::json& member);
    static std::int32_t ReadInt(const nlohmann::json& member);
    static std::int64_t ReadLong(const nlohmann::json& member);
    static float ReadFloat(const nlohmann::json& member);
    static std::string ReadText(const nlohmann::json& member);

private:
    template <class E>
    static E ReadEnum(const nlohmann::json& member) {
        if constexpr (requires(std::string_view text, E & value) {
                          { Parse(text, value) } -> std::convertible_to<bool>;
                      }) {
            const std::string text = ReadText(member);
            E value{};
            if (!text.empty() && Parse(std::string_view(text), value)) return value;
        }
        return static_cast<E>(ReadInt(member));
    }

    const nlohmann::json& Member(const char* name) const;

    const nlohmann::json& _row;
    const nlohmann::json _missing;
};

}  // namespace Quillfern::Util
