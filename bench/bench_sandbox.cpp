// bench_sandbox: how fast the sandbox plays headless: the bot steers the slime for 60 simulated
// seconds through a park of 2,000 prey (content/Prefabs/Maps/Bench_2000, made by
// tools/stage_map_gen.py from tools/recipes/Bench_2000.json), on one core, with the map, the slime,
// physics, animation and the camera all running as in a real play.
// Target: at least 100 simulated seconds per wall-clock second (counter sim_seconds_per_second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Runtime.h"
#include "game/SlimeTypes.h"
#include "game/flow/SandboxSession.h"
#include "studio/QuillfernTypes.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kFrames = 60 * 60;

void BM_SandboxBot2000Prey(benchmark::State& state) {
    double simulated = 0, wall = 0;
    int eaten = 0, level = 0;
    for (auto _ : state) {
        Engine::Runtime::Options o;
        o.dataDir = std::filesystem::temp_directory_path() / "slime-bench-sandbox";
        o.contentDir = SLIME_BENCH_CONTENT;
        o.consoleLog = false;
        o.headless = true;
        o.simulatedClock = true;
        o.seed = 1;
        o.typeRegistrars.push_back(Quillfern::RegisterTypes);
        o.typeRegistrars.push_back(Slime::RegisterTypes);
        Engine::Runtime runtime(o);
        auto& session = Slime::ForSandbox::SandboxSession::Open(runtime, "Bench_2000", true, 1);
        runtime.Scenes().RequestLoad(Slime::ForSandbox::SandboxSession::SCENE);
        runtime.Scenes().ProcessPendingLoad();
        runtime.Tick(kFrameSeconds);  // the map and the slime are built here, outside the measurement
        const auto start = std::chrono::steady_clock::now();
        for (int i = 1; i < kFrames; ++i) runtime.Tick(kFrameSeconds);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += (kFrames - 1) * kFrameSeconds;
        eaten = session.eaten;
        level = session.level;
    }
    state.counters["sim_seconds_per_second"] = simulated / wall;
    state.counters["eaten"] = eaten;
    state.counters["level"] = level;
}

}  // namespace

BENCHMARK(BM_SandboxBot2000Prey)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_MAIN();
