/*
 * Builds JSON text by recursion: Write starts an empty string, Append walks objects and arrays,
 * and Scalar prints keys and leaf values through the library's dump.
 */
#include "studio/core/JsonTextWriter.h"

namespace Quillfern::Core {

namespace {

std::string Scalar(const nlohmann::ordered_json& value) {
    // The indent of -1 keeps dump on one line; the replace handler keeps it from throwing on bad
    // UTF-8.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string JsonTextWriter::Write(const nlohmann::ordered_json& node) {
    std::string out;
    Append(out, node);
    return out;
}

void JsonTextWriter::Append(std::string& out, const nlohmann::ordered_json& node) {
    if (node.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : node.items()) {
            if (!first) out += ", ";
            first = false;
            // Wrapping the key as a JSON string gets it quoted and escaped.
            out += Scalar(nlohmann::ordered_json(key));
            out += ':';
            Append(out, value);
        }
        out += '}';
    } else if (node.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& element : node) {
            if (!first) out += ", ";
            first = false;
            Append(out, element);
        }
        out += ']';
    } else {
        out += Scalar(node);
    }
}

}  // namespace Quillfern::Core
