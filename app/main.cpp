// slime: the game's executable. Parses the command line, starts the engine instance with the
// studio's and the game's types, and runs the main loop: in a window on the real clock, or headless
// on the simulated one.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunReport.h"
#include "app/SavesTool.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/devtools/DevOverlay.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/Screen.h"
#include "game/SlimeTypes.h"
#include "game/flow/SandboxSession.h"
#include "studio/QuillfernTypes.h"

#ifndef SLIME_VERSION
#define SLIME_VERSION "0.0.0"
#endif
#ifndef SLIME_CONTENT_DIR
#define SLIME_CONTENT_DIR "content"
#endif
#ifndef SLIME_DEVELOPMENT
// At this default of 1, development mode is on with or without the command-line switch; a build
// must define it as 0 for `cli.dev` to decide.
#define SLIME_DEVELOPMENT 1
#endif

namespace {

// Fixed step of a headless run, which also converts a limit in seconds into frames and serves as
// the length of the first windowed frame.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
// A real-time frame that took longer (a stall, a breakpoint) counts as this long.
constexpr double kMaximumFrameSeconds = 1.0 / 3.0;

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Returns the process exit code: 2 for a rejected safe area, 1 when the window, stage, scene,
// screenshot or report fails, otherwise whatever the runtime holds when the loop ends.
int Run(const App::CommandLine& cli) {
    Engine::Runtime::Options options;
    options.contentDir = cli.contentDir.empty() ? SLIME_CONTENT_DIR : cli.contentDir;
    options.dataDir = cli.dataDir;
    options.seed = cli.seed;
    options.development = cli.dev || SLIME_DEVELOPMENT;
    options.logLevel = cli.logLevel;
    options.logFile = true;
    options.version = SLIME_VERSION;
    options.headless = cli.headless;
    // Headless frames are fed a constant step as fast as they can be computed, so the clock must
    // follow the steps and not real time.
    options.simulatedClock = cli.headless;
    options.typeRegistrars.push_back(Quillfern::RegisterTypes);
    options.typeRegistrars.push_back(Slime::RegisterTypes);

    // Taken before the runtime is built, so the wall time in the report includes start-up and
    // scene loading, not just the frames.
    const auto wallStart = std::chrono::steady_clock::now();
    Engine::Runtime runtime(options);
    if (!cli.headless) {
        std::string error;
        auto window = Engine::SdlWindow::Open(runtime, {}, error);
        if (!window) {
            std::fprintf(stderr, "slime: cannot open the game window: %s; run with --headless to play without one\n", error.c_str());
            return 1;
        }
        runtime.AddModule(std::move(window));
        if (cli.dev)
            if (auto overlay = Engine::DevOverlay::Open(runtime)) runtime.AddModule(std::move(overlay));
    }
    // After the window: it reports the real screen size first.
    if (!cli.safeArea.empty() && !Engine::Screen::ApplySafeArea(cli.safeArea)) return 2;
    // Has to be on before the first frame, because the screenshot is taken only after the loop has
    // ended.
    if (!cli.screenshotFile.empty()) Engine::ScreenCapture::SetKeepLastFrame(true);
    // The stage name is checked before the session opens, so a mistyped one ends with a message
    // naming the settings path that was looked for.
    if (cli.sandbox) {
        if (!Slime::ForSandbox::SandboxSession::StageExists(*cli.sandbox)) {
            std::fprintf(stderr, "slime: --sandbox: no stage named '%s' (no stage settings %s in the content)\n",
                         cli.sandbox->c_str(), Slime::ForSandbox::SandboxSession::SettingsPath(*cli.sandbox).c_str());
            return 1;
        }
        Slime::ForSandbox::SandboxSession::Open(runtime, *cli.sandbox, cli.bot, cli.seed);
    }
    // A sandbox stage wins over a named scene, and with neither given the scene at index 0 is
    // loaded.
    const bool loaded = cli.sandbox ? runtime.Scenes().RequestLoad(Slime::ForSandbox::SandboxSession::SCENE)
                        : cli.scene ? runtime.Scenes().RequestLoad(*cli.scene)
                                    : runtime.Scenes().RequestLoad(0);
    if (!loaded) return 1;
    // Carries out the requested load now, ahead of the first Tick.
    runtime.Scenes().ProcessPendingLoad();

    std::optional<int64_t> limit = cli.frames;
    if (cli.seconds) {
        // Rounds up to whole frames: 0.51 s is 30.6 steps, so 31 frames. Subtracting 1e-9 keeps
        // floating-point noise just above a whole number, such as 30.0000000001, from adding a
        // frame.
        const auto fromSeconds = static_cast<int64_t>(std::ceil(*cli.seconds / kHeadlessFrameSeconds - 1e-9));
        // With both limits given, the smaller one ends the run.
        limit = limit ? std::min(*limit, fromSeconds) : fromSeconds;
    }
    int64_t frames = 0;
    auto frameStart = std::chrono::steady_clock::now();
    // Without a limit only a quit request ends the loop; a limit of 0 runs no frame at all.
    while (!runtime.quitRequested() && (!limit || frames < *limit)) {
        if (cli.headless) {
            runtime.Tick(kHeadlessFrameSeconds);
        } else {
            const double elapsed = Since(frameStart);
            frameStart = std::chrono::steady_clock::now();
            // On the first pass almost no time has gone by since `frameStart` was set, so a
            // nominal step stands in for the measured one.
            runtime.Tick(frames == 0 ? kHeadlessFrameSeconds : std::min(elapsed, kMaximumFrameSeconds));
        }
        ++frames;
    }
    // A failed capture returns here, before the report is written.
    if (!cli.screenshotFile.empty() && !Engine::ScreenCapture::CaptureScreenshot(cli.screenshotFile)) return 1;

    if (!cli.reportFile.empty()) {
        const double wall = Since(wallStart);
        nlohmann::json report = App::RunReport::Collect(runtime, cli.seed, frames, wall);
        App::RunReport::AddSandbox(report, runtime);
        if (!App::RunReport::Write(cli.reportFile, report)) return 1;
    }
    return runtime.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    // Recognised only as the very first argument; everything after it goes to the tool, and the
    // game's own options are never parsed.
    if (argc > 1 && std::string(argv[1]) == "saves")
        return App::SavesTool().Run(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    App::CommandLine cli;
    std::string error;
    if (!cli.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::fprintf(stderr, "slime: %s\n\n%s", error.c_str(), App::CommandLine::Usage().c_str());
        return 2;
    }
    if (cli.help) {
        std::fputs(App::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (cli.version) {
        std::printf("slime %s\n", SLIME_VERSION);
        return 0;
    }
    // Probing here reports a missing display before Run builds the runtime.
    if (!cli.headless) {
        std::string error;
        if (!Engine::SdlWindow::Probe(error)) {
            std::fprintf(stderr, "slime: cannot open the game window: %s; run with --headless to play without one\n", error.c_str());
            return 1;
        }
    }
    return Run(cli);
}
