// CommandLine: the options of `slime`, parsed from argv.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogType.h"

namespace App {

class CommandLine {
public:
    // Parses argv; false with `error` set when an option is unknown or lacks its value.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();

    bool help = false;
    bool version = false;
    bool headless = false;
    bool dev = false;
    bool bot = false;
    std::optional<std::string> scene;
    // A stage settings asset name (a StageData `path`) to play without the game flow.
    std::optional<std::string> sandbox;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    uint64_t seed = 0;
    std::string dataDir;
    std::string contentDir;
    std::string reportFile;
    std::string screenshotFile;
    std::string safeArea;
    std::optional<Engine::LogType> logLevel;
};

}  // namespace App
