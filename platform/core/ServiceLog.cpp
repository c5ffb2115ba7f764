/*
 * Builds one JSON object per call and appends it as a line, creating the folder on demand and
 * opening the file anew each time.
 */
#include "platform/core/ServiceLog.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Platform {

std::string ServiceLog::PathOf(std::string_view service) {
    return (std::filesystem::path(Engine::Application::persistentDataPath()) / "services" /
            (std::string(service) + ".jsonl"))
        .string();
}

bool ServiceLog::Record(std::string_view service, std::string_view call, nlohmann::json arguments) {
    // A call log grows line by line; appending a whole line at once keeps every earlier line intact.
    nlohmann::json line = nlohmann::json::object();
    line["call"] = call;
    // Arguments are copied after the call name, so one keyed "call" would replace it; a value that
    // is not an object is ignored.
    if (arguments.is_object())
        for (auto& [key, value] : arguments.items()) line[key] = value;
    const std::string path = PathOf(service);
    std::error_code ec;
    // The error code keeps a failure from throwing; without the folder, the open below fails and
    // is logged.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Flushing here brings a late write error into the result, which the destructor would swallow.
    if (!out || !(out << line.dump() << '\n') || !out.flush()) {
        Engine::Debug::LogError("[ServiceLog - Record] cannot append to " + path);
        return false;
    }
    return true;
}

}  // namespace Platform
