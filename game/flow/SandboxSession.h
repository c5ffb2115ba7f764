// SandboxSession: what `slime --sandbox STAGE` asked for and what the sandbox has reached so far.
// The executable fills the request before the sandbox scene loads; the scene's SandboxDriver reads
// it and keeps the readout current, which the run report takes at the end.
//
//   auto& session = SandboxSession::Open(runtime, "Stage_01", /*bot=*/true);
//   runtime.Scenes().RequestLoad(std::string(SandboxSession::SCENE));
//   ... run ...
//   report["level"] = session.level;
//
// Lives in the engine instance's services: one per run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Runtime;
}

namespace Slime::ForSandbox {

class SandboxSession {
public:
    static constexpr std::string_view SCENE = "Sandbox";

    // Starts the session of this engine instance, replacing an earlier one.
    static SandboxSession& Open(Engine::Runtime& runtime, std::string stage, bool bot, uint64_t seed);
    // The session of the current engine instance; nullptr outside a sandbox run.
    static SandboxSession* Current();
    // The resource path of a stage's settings asset ("Settings/Stage/" + stage).
    static std::string SettingsPath(std::string_view stage);
    // Whether the content has stage settings of that name.
    static bool StageExists(std::string_view stage);

    // ---- Request -----------------------------------------------------------------------------------
    std::string stage;
    bool bot = false;
    uint64_t seed = 0;

    // ---- Readout -----------------------------------------------------------------------------------
    bool started = false;
    int level = 0;
    float exp = 0;
    int eaten = 0;
    int total = 0;
};

}  // namespace Slime::ForSandbox
