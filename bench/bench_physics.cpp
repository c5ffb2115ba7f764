// bench_physics: what the engine's physics layer costs on top of Bullet in a world like a stage:
// 5,000 prey colliders (half on kinematic rigid bodies, half static), a ground plane, and one
// kinematic body carrying 6 trigger volumes (mouth, four sides, detection) that moves through the
// field every step, followed by 100 ray casts per step.
//
// Each physics step times Bullet's own stepSimulation inside it; the rest of the step is our layer
// (transform sync, sleeping, trigger bookkeeping, callbacks). Target: our layer adds at most 30% to
// Bullet's step. The ray casts are timed apart, next to the same rays cast through Bullet directly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace Engine;

constexpr int kPrey = 5000;
constexpr int kColumns = 100;
constexpr float kSpacing = 1.2f;
constexpr int kRays = 100;
constexpr float kStep = 0.02f;
constexpr float kSpeed = 0.15f;  // per step: 7.5 units per second
constexpr double kTarget = 0.30;

// What a game component on a trigger volume does: count and filter by layer.
class TriggerCounter final : public Component {
public:
    int mask = 0;
    int inside = 0;
    long events = 0;
    void OnTriggerEnter(Collider& other) override { inside += Accepts(other); }
    void OnTriggerStay(Collider& other) override { events += Accepts(other); }
    void OnTriggerExit(Collider& other) override { inside -= Accepts(other); }

private:
    int Accepts(const Collider& other) const { return (mask >> other.gameObject().layer()) & 1; }
};

// The prey's own script: it receives the messages too but does nothing with them.
class PreyStub final : public Component {};

Runtime::Options BenchOptions() {
    Runtime::Options o;
    o.dataDir = std::filesystem::temp_directory_path() / "slime-bench";
    o.contentDir = SLIME_BENCH_CONTENT;
    o.consoleLog = false;
    return o;
}

struct Stage {
    Stage() : runtime(BenchOptions()), world(*runtime.FindModule<PhysicsWorld>()) {
        const int prey = LayerMask::NameToLayer("Prey"), unit = LayerMask::NameToLayer("Unit");
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(LayerMask::NameToLayer("Ground"));
        ground->transform().SetLocalScale({30, 1, 30});
        ground->AddComponent<MeshCollider>()->SetMesh("Plane");

        const int rows = kPrey / kColumns;
        for (int i = 0; i < kPrey; ++i) {
            GameObject* go = GameObject::Create("Prey");
            go->SetLayer(prey);
            const float x = (float(i % kColumns) - kColumns / 2.0f) * kSpacing;
            const float z = (float(i / kColumns) - rows / 2.0f) * kSpacing;
            go->transform().SetPosition({x, 0.5f, z});
            go->AddComponent<PreyStub>();
            if (i % 2 == 0) {
                go->AddComponent<Rigidbody>()->SetIsKinematic(true);
                auto* capsule = go->AddComponent<CapsuleCollider>();
                capsule->SetRadius(0.3f);
                capsule->SetHeight(1.0f);
            } else {
                go->AddComponent<BoxCollider>()->SetSize({0.6f, 1.0f, 0.6f});
            }
        }

        slime = GameObject::Create("Slime");
        slime->SetLayer(unit);
        slime->transform().SetPosition({Start(), 0.5f, 0});
        slime->AddComponent<Rigidbody>()->SetIsKinematic(true);
        struct Volume {
            const char* name;
            Vector3 at;
            float radius;
        };
        const Volume volumes[] = {{"Mouth", {0, 0, 0.6f}, 0.5f},         {"Left", {-0.6f, 0, 0.2f}, 0.4f},
                                  {"LeftBack", {-0.5f, 0, -0.4f}, 0.4f}, {"Right", {0.6f, 0, 0.2f}, 0.4f},
                                  {"RightBack", {0.5f, 0, -0.4f}, 0.4f}, {"Detect", {0, 0, 0}, 3.0f}};
        for (const Volume& v : volumes) {
            GameObject* go = GameObject::Create(v.name, &slime->transform());
            go->SetLayer(unit);
            go->transform().SetLocalPosition(v.at);
            auto* sphere = go->AddComponent<SphereCollider>();
            sphere->SetRadius(v.radius);
            sphere->SetIsTrigger(true);
            go->AddComponent<TriggerCounter>()->mask = 1 << prey;
        }

        rayMask = LayerMask::GetMask({"Ground", "Prey"});
        for (int i = 0; i < kRays; ++i) {
            const float x = float((i * 37) % 120) - 60.0f + 0.3f, z = float((i * 53) % 60) - 30.0f + 0.7f;
            rays.push_back({x, 10, z});
        }
        // Into the steady state: every slot, pair and buffer has been allocated once.
        for (int i = 0; i < 800; ++i) Step();
    }

    static float Start() { return -kColumns / 2.0f * kSpacing - 4.0f; }

    void Step() {
        Vector3 p = slime->transform().position();
        p.x += kSpeed;
        if (p.x > -Start()) p.x = Start();
        slime->transform().SetPosition(p);
        world.PhysicsStep(kStep);
    }

    int CastRays() {
        int hits = 0;
        RaycastHit hit;
        for (const Vector3& from : rays) hits += Physics::Raycast(from, Vector3::down(), hit, 20.0f, rayMask);
        return hits;
    }

    int CastRaysInBullet() {
        int hits = 0;
        for (const Vector3& from : rays) {
            const btVector3 a(from.x, from.y, from.z), b(from.x, from.y - 20.0f, from.z);
            btCollisionWorld::ClosestRayResultCallback callback(a, b);
            world.bulletWorld().rayTest(a, b, callback);
            hits += callback.hasHit();
        }
        return hits;
    }

    Runtime runtime;
    PhysicsWorld& world;
    GameObject* slime = nullptr;
    std::vector<Vector3> rays;
    int rayMask = 0;
};

using SteadyClock = std::chrono::steady_clock;

void BM_PhysicsStep(benchmark::State& state) {
    Stage stage;
    double step = 0, bullet = 0, rays = 0;
    for (auto _ : state) {
        stage.Step();
        step += stage.world.lastStepTimes().step;
        bullet += stage.world.lastStepTimes().bullet;
        const auto start = SteadyClock::now();
        benchmark::DoNotOptimize(stage.CastRays());
        rays += std::chrono::duration<double>(SteadyClock::now() - start).count();
    }
    const double n = double(state.iterations());
    state.counters["step_us"] = step / n * 1e6;
    state.counters["bullet_us"] = bullet / n * 1e6;
    state.counters["layer_us"] = (step - bullet) / n * 1e6;
    state.counters["rays_us"] = rays / n * 1e6;
    state.counters["pairs"] = double(stage.world.pairCount());
}

void BM_BulletRays(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) benchmark::DoNotOptimize(stage.CastRaysInBullet());
}

BENCHMARK(BM_PhysicsStep)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletRays)->Repetitions(3)->Unit(benchmark::kMicrosecond);

// Keeps the best value of each counter over the repetitions, so a busy machine cannot decide.
class BestReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            Keep(run.run_name.function_name + ".time_us", run.GetAdjustedRealTime());
            for (const auto& [name, counter] : run.counters)
                Keep(run.run_name.function_name + "." + name, counter.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Get(const std::string& key) const {
        auto it = best.find(key);
        return it == best.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
    }

private:
    void Keep(const std::string& key, double value) {
        auto [it, fresh] = best.try_emplace(key, value);
        if (!fresh) it->second = std::min(it->second, value);
    }
    std::map<std::string, double> best;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bullet = reporter.Get("BM_PhysicsStep.bullet_us"), layer = reporter.Get("BM_PhysicsStep.layer_us");
    const double rays = reporter.Get("BM_PhysicsStep.rays_us"), bulletRays = reporter.Get("BM_BulletRays.time_us");
    benchmark::Shutdown();
    if (!(bullet > 0)) return 0;  // filtered out
    const double share = layer / bullet;
    std::printf(
        "physics step: Bullet stepSimulation %.1f us, our layer %.1f us (+%.0f%% of Bullet's step, target <= %.0f%%): "
        "%s\n",
        bullet, layer, share * 100, kTarget * 100, share <= kTarget ? "met" : "MISSED");
    std::printf("100 ray casts: %.1f us through Physics::Raycast, %.1f us through Bullet's rayTest\n", rays,
                bulletRays);
    return share <= kTarget ? 0 : 1;
}
