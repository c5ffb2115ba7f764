// Debug: the engine's log calls, written to the current engine instance's Logger.
//
// Without an engine instance (static initialisation, tools) messages go straight to stderr.
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/LogType.h"

namespace Engine {

class Logger;

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void LogException(const std::exception& exception);
    static void Write(LogType type, std::string_view message);

    // The current instance's logger, or nullptr without one.
    static Logger* logger();
};

}  // namespace Engine
