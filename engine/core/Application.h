// Application: facts about the running program and its life: where it keeps its data, its
// version, whether this is a development build, the frame rate it aims for, the device language,
// and the pause, focus and quit notifications.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/SystemLanguage.h"

namespace Engine {

class Application {
public:
    // The folder for saves, preferences, service logs and the log file (--data-dir, else XDG).
    static std::string persistentDataPath();
    // The folder content is loaded from.
    static std::string contentPath();
    static std::string version();
    static std::string productName();
    static bool isDevelopment();
    static bool isHeadless();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static SystemLanguage systemLanguage();
    // Ends the main loop after the current frame.
    static void Quit(int exitCode = 0);

    static Event<bool>& focusChanged();
    static Event<bool>& pauseChanged();
    static Event<>& quitting();
};

}  // namespace Engine
