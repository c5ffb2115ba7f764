// RunReport: the JSON object `--report FILE` writes when a run ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace Engine {
class Runtime;
}

namespace App {

class RunReport {
public:
    // The keys every run reports: seed, frames, simulated_seconds, wall_seconds, errors, warnings, scene.
    static nlohmann::json Collect(Engine::Runtime& runtime, uint64_t seed, int64_t frames, double wallSeconds);
    // A sandbox run's keys: level, exp and eaten of the slime at the end (nothing outside the sandbox).
    static void AddSandbox(nlohmann::json& report, Engine::Runtime& runtime);
    static bool Write(const std::filesystem::path& file, const nlohmann::json& report);
};

}  // namespace App
