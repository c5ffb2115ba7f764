/*
 * Sends each message to the current runtime's logger, looked up anew on every call, so no logger
 * pointer is cached here. Every overload ends in Write, which prints unfiltered to stderr when
 * there is no runtime.
 */
#include "engine/core/Debug.h"

#include <cstdio>

#include "engine/core/Logger.h"
#include "engine/core/Runtime.h"

namespace Engine {

Logger* Debug::logger() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Log() : nullptr;
}

// The fallback passes an explicit length because a string_view need not end in a null character.
void Debug::Write(LogType type, std::string_view message) {
    if (Logger* l = logger())
        l->Write(type, message);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }
void Debug::LogException(const std::exception& exception) { Write(LogType::Exception, exception.what()); }

}  // namespace Engine
