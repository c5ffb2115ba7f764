// JsonRecordWriter: writes every field of a record's Serialize declaration into a JSON object,
// in declaration order: int32 as numbers, bools as true / false, strings (empty ones too) and
// int32 / bool vectors as arrays. The reverse of JsonRecordReader.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace Quillfern::Core {

class JsonRecordWriter {
public:
    explicit JsonRecordWriter(nlohmann::ordered_json& out) : _out(out) {}

    template <class F>
    void Field(const char* name, const F& field) {
        if constexpr (std::is_same_v<F, std::int32_t> || std::is_same_v<F, bool> || std::is_same_v<F, std::string>) {
            _out[name] = field;
        } else if constexpr (std::is_same_v<F, std::vector<std::int32_t>> || std::is_same_v<F, std::vector<bool>>) {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const auto element : field) array.push_back(static_cast<typename F::value_type>(element));
            _out[name] = std::move(array);
        }
    }

private:
    nlohmann::ordered_json& _out;
};

}  // namespace Quillfern::Core
