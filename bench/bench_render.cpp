// bench_render: what the GL renderer costs on a stage like the game's: a ground, a directional
// light casting shadows, and 5,000 prey of 10 kinds (10 mesh + material combinations: five
// built-in shapes, two recoloured ones and the three street props, each prop with two material
// slots), 30 of them outlined. One iteration is one frame drawn into a 540 x 960 window (culling,
// shadow map, opaque, outlines, blending, swap) and waited for. Counters: draw calls and triangles
// per frame, renderers drawn; target: at most 64 draw calls a frame.
//
// Two cameras: the game's (orbiting a small slime, shadows to 45 units) and a wide one that sees
// the whole stage (shadows to 75 units). Needs a display with OpenGL 3.3: run it under
// `xvfb-run -a -s "-screen 0 1280x1024x24"`; without one it says so and skips.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlWindow.h"

namespace {

using namespace Engine;

constexpr int kPrey = 5000;
constexpr int kColumns = 100;
constexpr float kSpacing = 1.5f;
constexpr int kOutlined = 30;
constexpr int kTargetDrawCalls = 64;

struct Kind {
    const char* mesh;
    std::vector<Color> colors;
    float scale;
};

const Kind kKinds[] = {
    {"Cube", {{0.9f, 0.3f, 0.2f, 1}}, 0.9f},
    {"Sphere", {{0.95f, 0.75f, 0.2f, 1}}, 0.9f},
    {"Capsule", {{0.2f, 0.45f, 0.9f, 1}}, 0.6f},
    {"Cylinder", {{0.9f, 0.9f, 0.9f, 1}}, 0.6f},
    {"Cone", {{0.6f, 0.3f, 0.8f, 1}}, 0.9f},
    {"Cube", {{0.3f, 0.7f, 0.7f, 1}}, 0.6f},
    {"Sphere", {{0.9f, 0.5f, 0.7f, 1}}, 0.6f},
    {"@Meshes/Bench", {{0.66f, 0.42f, 0.23f, 1}, {0.35f, 0.38f, 0.4f, 1}}, 1.0f},
    {"@Meshes/LampPost", {{0.35f, 0.38f, 0.4f, 1}, {1.0f, 0.95f, 0.7f, 1}}, 0.5f},
    {"@Meshes/Bin", {{0.18f, 0.5f, 0.35f, 1}, {0.35f, 0.38f, 0.4f, 1}}, 1.0f},
};

class Stage {
public:
    static std::unique_ptr<Stage> Open(std::string& error) {
        if (!std::getenv("DISPLAY")) {
            error = "no display (run under xvfb-run -a -s \"-screen 0 1280x1024x24\")";
            return nullptr;
        }
        auto stage = std::unique_ptr<Stage>(new Stage());
        auto window = SdlWindow::Open(stage->runtime, {}, error);
        if (!window) return nullptr;
        stage->runtime.AddModule(std::move(window));
        stage->Build();
        return stage;
    }

    void Aim(Vector3 position, Vector3 euler, float shadowDistance) {
        camera->transform().SetPosition(position);
        camera->transform().SetRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
        QualitySettings::SetShadowDistance(shadowDistance);
    }

    void Frame() {
        runtime.Tick(1.0 / 60);
        glFinish();
    }

    const RenderStats& stats() { return RenderModule::Find()->stats(); }

private:
    static Runtime::Options BenchOptions() {
        Runtime::Options o;
        o.contentDir = SLIME_BENCH_CONTENT;
        o.dataDir = std::filesystem::temp_directory_path() / "slime-bench-render";
        o.consoleLog = false;
        return o;
    }

    Stage() : runtime(BenchOptions()) {}

    Material* MakeMaterial(Color color) {
        materials.push_back(std::make_unique<Material>());
        materials.back()->SetColor(color);
        return materials.back().get();
    }

    void Build() {
        GameObject* cam = GameObject::Create("Main Camera");
        camera = cam->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetFarClipPlane(300);
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>()->SetShadowStrength(0.8f);
        sun->transform().SetRotation(Quaternion::Euler(45, -60, 0));

        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetLocalScale({20, 1, 10});
        ground->AddComponent<MeshFilter>()->SetPrimitive(PrimitiveType::Plane);
        ground->AddComponent<MeshRenderer>()->SetSharedMaterial(MakeMaterial({0.3f, 0.6f, 0.27f, 1}));

        std::vector<std::vector<Ref<Material>>> kindMaterials;
        for (const Kind& kind : kKinds) {
            std::vector<Ref<Material>> slots;
            for (Color c : kind.colors) slots.emplace_back(MakeMaterial(c));
            kindMaterials.push_back(std::move(slots));
        }
        const int rows = kPrey / kColumns;
        for (int i = 0; i < kPrey; ++i) {
            const int kindIndex = (i * 7 + i / kColumns) % 10;
            const Kind& kind = kKinds[kindIndex];
            GameObject* prey = GameObject::Create("Prey");
            const float x = (static_cast<float>(i % kColumns) - kColumns / 2.0f) * kSpacing;
            const float z = (static_cast<float>(i / kColumns) - static_cast<float>(rows) / 2.0f) * kSpacing;
            prey->transform().SetPosition({x, 0.5f * kind.scale, z});
            prey->transform().SetRotation(Quaternion::Euler(0, static_cast<float>((i * 37) % 360), 0));
            prey->transform().SetLocalScale({kind.scale, kind.scale, kind.scale});
            prey->AddComponent<MeshFilter>()->SetMeshName(kind.mesh);
            prey->AddComponent<MeshRenderer>()->SetSharedMaterials(kindMaterials[static_cast<size_t>(kindIndex)]);
            // Outlined prey stand around the slime, as the eatable ones near it do.
            const int centre = (rows / 2) * kColumns + kColumns / 2;
            if (i >= centre - kOutlined / 2 && i < centre + kOutlined / 2) {
                Outline* outline = prey->AddComponent<Outline>();
                outline->SetColor({1, 0.9f, 0.2f, 1});
            }
        }
    }

    Runtime runtime;
    std::vector<std::unique_ptr<Material>> materials;
    Camera* camera = nullptr;
};

void Run(benchmark::State& state, Vector3 position, Vector3 euler, float shadowDistance) {
    std::string error;
    const std::unique_ptr<Stage> stage = Stage::Open(error);
    if (!stage) {
        state.SkipWithError(("bench_render skipped: " + error).c_str());
        return;
    }
    stage->Aim(position, euler, shadowDistance);
    for (int i = 0; i < 3; ++i) stage->Frame();
    for (auto _ : state) stage->Frame();
    const RenderStats& stats = stage->stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["target_draw_calls"] = kTargetDrawCalls;
    if (stats.drawCalls > kTargetDrawCalls)
        std::fprintf(stderr, "bench_render: %d draw calls a frame, above the target of %d\n", stats.drawCalls, kTargetDrawCalls);
}

void BM_RenderGameCamera(benchmark::State& state) { Run(state, {0, 9, -9}, {45, 0, 0}, 45); }
void BM_RenderWholeStage(benchmark::State& state) { Run(state, {0, 90, -95}, {50, 0, 0}, 75); }

}  // namespace

BENCHMARK(BM_RenderGameCamera)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderWholeStage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
