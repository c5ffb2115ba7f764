/*
 * Builds the JSON summary of a run from a live Runtime and saves it. Collect makes the base
 * object, AddSandbox extends that same object when a sandbox session is registered, and Write puts
 * the text on disk.
 */
#include "app/RunReport.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "game/flow/SandboxSession.h"

namespace App {

nlohmann::json RunReport::Collect(Engine::Runtime& runtime, uint64_t seed, int64_t frames, double wallSeconds) {
    Engine::Logger& log = runtime.Log();
    // Errors are the sum of three log types, so 2 errors and 1 assert report 3. nlohmann::json
    // sorts its keys, so the order here is not the file's.
    return {
        {"seed", seed},
        {"frames", frames},
        {"simulated_seconds", runtime.Clocks().unscaledTime},
        {"wall_seconds", wallSeconds},
        {"errors", log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception) +
                       log.Count(Engine::LogType::Assert)},
        {"warnings", log.Count(Engine::LogType::Warning)},
        {"scene", runtime.Scenes().active().name()},
    };
}

void RunReport::AddSandbox(nlohmann::json& report, Engine::Runtime& runtime) {
    const auto* session = runtime.Services().Find<Slime::ForSandbox::SandboxSession>();
    if (!session) return;
    report["sandbox"] = session->stage;
    report["level"] = session->level;
    report["exp"] = session->exp;
    report["eaten"] = session->eaten;
    report["prey_total"] = session->total;
}

bool RunReport::Write(const std::filesystem::path& file, const nlohmann::json& report) {
    std::string error;
    // A failed write is logged and returned, not thrown.
    if (Engine::AtomicFile::Write(file, report.dump(2) + "\n", &error)) return true;
    Engine::Debug::LogError("[RunReport - Write] cannot write " + file.string() + ": " + error);
    return false;
}

}  // namespace App
