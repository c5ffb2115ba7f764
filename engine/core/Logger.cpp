/*
 * Converts log types to and from text and delivers each message that passes the filter. Write
 * counts it, then sends it to the console, the file and the subscribers in that order, so a
 * message is already written out when a handler sees it.
 */
#include "engine/core/Logger.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>

namespace Engine {

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

bool Parse(std::string_view text, LogType& out) {
    std::string lower;
    // The cast matters because tolower is undefined for negative char values.
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "error") out = LogType::Error;
    else if (lower == "assert") out = LogType::Assert;
    else if (lower == "warning" || lower == "warn") out = LogType::Warning;
    else if (lower == "log" || lower == "info") out = LogType::Log;
    else if (lower == "exception") out = LogType::Exception;
    else return false;
    return true;
}

Logger::Logger() : _colour(::isatty(STDERR_FILENO) == 1) {}

Logger::~Logger() = default;

bool Logger::Passes(LogType type) const {
    if (!_enabled) return false;
    // Exception has the highest value, 4, so the comparison below would drop it under every other
    // filter. With the filter at Warning (2), Error (0) passes and Log (3) does not.
    if (type == LogType::Exception) return true;
    return static_cast<int>(type) <= static_cast<int>(_filter);
}

bool Logger::OpenFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Must come before the open, since mode "w" empties an existing file. Errors land in ec and do
    // not stop the new log from being opened.
    if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, path + ".prev", ec);
    _file.reset(std::fopen(path.c_str(), "w"));
    return _file != nullptr;
}

void Logger::Write(LogType type, std::string_view message) {
    if (!Passes(type)) return;
    ++_counts[static_cast<int>(type)];

    if (_console) {
        const char* colour = "";
        switch (type) {
            case LogType::Warning: colour = "\x1b[33m"; break;
            case LogType::Error:
            case LogType::Assert:
            case LogType::Exception: colour = "\x1b[31m"; break;
            case LogType::Log: break;
        }
        const bool paint = _colour && *colour;
        // The length is explicit because the view need not be null-terminated, and the reset code
        // is added only when a colour was set.
        std::fprintf(stderr, "%s%.*s%s\n", paint ? colour : "", static_cast<int>(message.size()), message.data(),
                     paint ? "\x1b[0m" : "");
    }
    if (_file) {
        std::fprintf(_file.get(), "[%.*s] %.*s\n", static_cast<int>(ToString(type).size()), ToString(type).data(),
                     static_cast<int>(message.size()), message.data());
        // Flushed per message so that lines already logged are not lost in the buffer if the
        // process crashes.
        std::fflush(_file.get());
    }
    // A subscriber that logs would otherwise recurse without end.
    if (_inHook) return;
    // A message logged by a handler is still counted and written to console and file; only the
    // event is skipped for it.
    _inHook = true;
    logMessageReceived.Invoke(std::string(message), std::string(), type);
    _inHook = false;
}

}  // namespace Engine
