/*
 * Keeps the sandbox request and its readout in the runtime's services, where Current finds them by
 * type without a pointer being passed around.
 */
#include "game/flow/SandboxSession.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "game/stage/StageSettings.h"

namespace Slime::ForSandbox {

SandboxSession& SandboxSession::Open(Engine::Runtime& runtime, std::string stage, bool bot, uint64_t seed) {
    auto session = std::make_unique<SandboxSession>();
    session->stage = std::move(stage);
    session->bot = bot;
    session->seed = seed;
    return runtime.Services().Set(std::move(session));
}

SandboxSession* SandboxSession::Current() { return Engine::Runtime::Current().Services().Find<SandboxSession>(); }

std::string SandboxSession::SettingsPath(std::string_view stage) { return "Settings/Stage/" + std::string(stage); }

bool SandboxSession::StageExists(std::string_view stage) {
    // An empty name would leave just the folder path, and ".." could lead out of it. The test is
    // for the substring, so "a..b" is refused too.
    if (stage.empty() || stage.find("..") != std::string_view::npos) return false;
    return Engine::Resources::Load<Settings::StageSettings>(SettingsPath(stage)) != nullptr;
}

}  // namespace Slime::ForSandbox
