// ServiceLog: the record a desktop stand-in of an outside service keeps of every call it gets,
// one JSON object per line in <persistent data>/services/<service>.jsonl, {"call": "<method>", ...}.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Platform {

class ServiceLog {
public:
    // Appends {"call": call, ...arguments} to the service's file. Returns false (logged) when the
    // file cannot be written.
    static bool Record(std::string_view service, std::string_view call, nlohmann::json arguments = nlohmann::json::object());
    static std::string PathOf(std::string_view service);
};

}  // namespace Platform
