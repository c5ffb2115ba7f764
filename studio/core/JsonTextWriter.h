// JsonTextWriter: JSON text in the layout of the studio's save files, as their first writer laid
// it out: no line breaks, ", " between the members of an object and between the elements of an
// array, nothing around the ':' of a member.
//
//   {"coin":"120", "gem":"0", "stage":"1"}
//
// Members keep the order of the node. Text that is not valid UTF-8 is written with U+FFFD in
// place of each bad sequence, so writing never fails.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Quillfern::Core {

class JsonTextWriter final {
public:
    JsonTextWriter() = delete;

    static std::string Write(const nlohmann::ordered_json& node);

private:
    static void Append(std::string& out, const nlohmann::ordered_json& node);
};

}  // namespace Quillfern::Core
