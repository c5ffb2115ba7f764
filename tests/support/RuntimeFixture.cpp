/*
 * Builds the engine on first use, so a test can still change the options beforehand, and collects
 * its logged errors and warnings for the test to check.
 */
#include "tests/support/RuntimeFixture.h"

#include <atomic>
#include <unistd.h>

#include "engine/core/Logger.h"

namespace {
std::filesystem::path FreshDir() {
    // The process id alone would not do, as one process can run many tests.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("slime-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

RuntimeFixture::RuntimeFixture() : _dataDir(FreshDir()) {
    _options.contentDir = SLIME_SOURCE_DIR "/content";
    _options.dataDir = _dataDir;
    _options.consoleLog = false;
}

RuntimeFixture::~RuntimeFixture() {
    // Goes first: the log listener writes to _errors and _warnings, which are destroyed before
    // _runtime if it is left to the members' own order.
    _runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

Engine::Runtime& RuntimeFixture::rt() {
    if (!_runtime) {
        _runtime = std::make_unique<Engine::Runtime>(_options);
        _runtime->Log().logMessageReceived.Add([this](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error || type == Engine::LogType::Exception) _errors.push_back(message);
            if (type == Engine::LogType::Warning) _warnings.push_back(message);
        });
    }
    return *_runtime;
}

// The recorded errors and warnings stay, so they add up across restarts.
void RuntimeFixture::Restart() { _runtime.reset(); }

void RuntimeFixture::Frames(int count, double delta) {
    for (int i = 0; i < count; ++i) rt().Tick(delta);
}
