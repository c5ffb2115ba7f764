// JsonFieldEncoder: the archive behind StringExtensions::EncodeToJsonClass; it writes the fields
// of a record's Serialize declaration into a JSON object.
//
// Only bool, int32, float, double and non-empty string fields are written, the kinds a table row
// or a save record holds; an empty string is left out so that a reader's default ("") stands in
// for it. Every other field type (int64 and enumerations included) is skipped.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace Quillfern::Util {

class JsonFieldEncoder {
public:
    explicit JsonFieldEncoder(nlohmann::json& out) : _out(out) {}

    template <class F>
    void Field(const char* name, const F& field) {
        if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, std::int32_t> || std::is_same_v<F, double>) {
            _out[name] = field;
        } else if constexpr (std::is_same_v<F, float>) {
            _out[name] = Widen(field);
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (!field.empty()) _out[name] = field;
        }
    }

    // The double that prints like the float: 0.1f is written as 0.1, not 0.10000000149011612.
    static double Widen(float value);

private:
    nlohmann::json& _out;
};

}  // namespace Quillfern::Util
