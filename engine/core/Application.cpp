/*
 * Forwards each query, setting and notification to the current Runtime, so the class holds no
 * state of its own and its answers change with whichever engine instance is current. A Runtime
 * must therefore exist before these calls are made.
 */
#include "engine/core/Application.h"

#include <cstdlib>

#include "engine/core/Runtime.h"

namespace Engine {

std::string Application::persistentDataPath() { return Runtime::Current().dataDir().string(); }
std::string Application::contentPath() { return Runtime::Current().options().contentDir.string(); }
std::string Application::version() { return Runtime::Current().options().version; }
std::string Application::productName() { return Runtime::Current().options().productName; }
bool Application::isDevelopment() { return Runtime::Current().options().development; }
bool Application::isHeadless() { return Runtime::Current().options().headless; }
int Application::targetFrameRate() { return Runtime::Current().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Runtime::Current().targetFrameRate = fps; }
void Application::Quit(int exitCode) { Runtime::Current().RequestQuit(exitCode); }
Event<bool>& Application::focusChanged() { return Runtime::Current().focusChanged; }
Event<bool>& Application::pauseChanged() { return Runtime::Current().pauseChanged; }
Event<>& Application::quitting() { return Runtime::Current().quitting; }

// The configured language wins over the environment, and English is the last resort.
SystemLanguage Application::systemLanguage() {
    const std::string& configured = Runtime::Current().options().language;
    if (!configured.empty()) return LanguageFromLocale(configured);
    // Listed in POSIX order of precedence. An empty variable counts as unset: with LC_ALL empty,
    // LC_MESSAGES missing and LANG=de_DE.UTF-8, the last one decides.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(var); value && *value) return LanguageFromLocale(value);
    return SystemLanguage::English;
}

}  // namespace Engine
