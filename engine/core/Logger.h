// Logger: the engine instance's log. Debug:: writes here.
//
// Every message that passes the filter goes to the console (coloured on a terminal), to the log
// file once one is opened, and to logMessageReceived, the hook the crash and error reporters
// subscribe to. Exceptions always pass the filter, as errors do under the release filter.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/LogType.h"

namespace Engine {

class Logger {
public:
    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void Write(LogType type, std::string_view message);

    // Messages less severe than the filter are dropped (not counted, not hooked).
    void SetFilterLogType(LogType type) { _filter = type; }
    LogType filterLogType() const { return _filter; }
    void SetLogEnabled(bool enabled) { _enabled = enabled; }
    bool logEnabled() const { return _enabled; }
    void SetConsoleEnabled(bool enabled) { _console = enabled; }

    // Starts writing to a file; the previous run's file is kept beside it with the suffix ".prev".
    bool OpenFile(const std::string& path);

    int Count(LogType type) const { return _counts[static_cast<int>(type)]; }

    // (message, stack trace, type), as the engine's application log callback.
    Event<const std::string&, const std::string&, LogType> logMessageReceived;

private:
    bool Passes(LogType type) const;

    LogType _filter = LogType::Log;
    bool _enabled = true;
    bool _console = true;
    bool _colour = false;
    bool _inHook = false;
    std::array<int, 5> _counts{};
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> _file;
};

}  // namespace Engine
