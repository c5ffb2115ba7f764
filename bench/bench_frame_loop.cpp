// bench_frame_loop: what the engine's frame loop costs per component Update and per routine
// resume, next to a plain loop of virtual calls over the same number of objects: the very same
// component objects, called through a vector of pointers, so both sides touch the same memory
// and the difference is what the engine adds (phases, lists, routine bookkeeping).
// Targets: a component update at most 2x the plain virtual call, a routine resume at most 4x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routine/RoutineWait.h"

namespace {

constexpr int kComponents = 10000;
constexpr int kRoutines = 1000;

class Counter final : public Engine::Component {
public:
    int counter = 0;
    void Update() override { benchmark::DoNotOptimize(++counter); }
};

Engine::Runtime::Options BenchOptions() {
    Engine::Runtime::Options o;
    o.dataDir = std::filesystem::temp_directory_path() / "slime-bench";
    o.contentDir = SLIME_BENCH_CONTENT;
    o.consoleLog = false;
    return o;
}

void PlainLoop(benchmark::State& state, int count) {
    Engine::Runtime runtime(BenchOptions());
    std::vector<Engine::Component*> objects;
    for (int i = 0; i < count; ++i) objects.push_back(Engine::GameObject::Create("c")->AddComponent<Counter>());
    for (auto _ : state)
        for (Engine::Component* o : objects) o->Update();
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_PlainVirtualLoop10k(benchmark::State& state) { PlainLoop(state, kComponents); }
void BM_PlainVirtualLoop1k(benchmark::State& state) { PlainLoop(state, kRoutines); }

void BM_ComponentUpdate(benchmark::State& state) {
    Engine::Runtime runtime(BenchOptions());
    for (int i = 0; i < kComponents; ++i) Engine::GameObject::Create("c")->AddComponent<Counter>();
    runtime.Tick(1.0 / 60);  // Start runs once, outside the measurement
    for (auto _ : state) runtime.Tick(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * kComponents);
}

Engine::Routine Spin(int* counter) {
    for (;;) {
        benchmark::DoNotOptimize(++*counter);
        co_await Engine::RoutineWait::NextFrame();
    }
}

void BM_RoutineResume(benchmark::State& state) {
    Engine::Runtime runtime(BenchOptions());
    auto* owner = Engine::GameObject::Create("owner")->AddComponent<Counter>();
    std::vector<int> counters(kRoutines);
    for (int i = 0; i < kRoutines; ++i) owner->StartRoutine(Spin(&counters[i]));
    owner->SetEnabled(false);  // only the routines run each frame
    runtime.Tick(1.0 / 60);
    for (auto _ : state) runtime.Tick(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * kRoutines);
}

// Repetitions, and the best of them below, keep a busy machine from deciding the verdict.
BENCHMARK(BM_PlainVirtualLoop10k)->Repetitions(5);
BENCHMARK(BM_ComponentUpdate)->Repetitions(5);
BENCHMARK(BM_PlainVirtualLoop1k)->Repetitions(5);
BENCHMARK(BM_RoutineResume)->Repetitions(5);

// Keeps the best time per item of each benchmark so main() can print the ratios to the targets.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || !run.counters.count("items_per_second")) continue;
            const double ns = 1e9 / double(run.counters.at("items_per_second"));
            auto [it, fresh] = perItem.try_emplace(run.run_name.function_name, ns);
            if (!fresh) it->second = std::min(it->second, ns);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> perItem;  // nanoseconds, best run
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.perItem;
    auto ratio = [&](const char* what, const char* base, double target) {
        if (!t.count(what) || !t.count(base)) return true;
        const double r = t[what] / t[base];
        std::printf("%-22s %7.2f ns per item, %5.2fx the plain virtual loop (target <= %.0fx): %s\n", what, t[what], r,
                    target, r <= target ? "met" : "MISSED");
        return r <= target;
    };
    const bool ok = ratio("BM_ComponentUpdate", "BM_PlainVirtualLoop10k", 2) &
                    ratio("BM_RoutineResume", "BM_PlainVirtualLoop1k", 4);
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
