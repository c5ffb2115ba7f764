#pragma once

#include <string_view>

namespace Engine {

// Severity of a log message; the values and the filter order are the engine's (lower is more severe).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view ToString(LogType type);
// Accepts "error", "warning", "info"/"log", "exception", "assert" in any case; false when unknown.
bool Parse(std::string_view text, LogType& out);

}  // namespace Engine
