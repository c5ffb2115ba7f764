/*
 * Builds an engine instance, runs its frames and takes it apart. The constructor registers types,
 * adds modules and loads settings; Tick then moves clocks, component hooks, routines and modules
 * through one fixed order, with scheduled destroys and scene loads held to the end. Instances form
 * a stack through s_current and _previous, so they must be destroyed newest first. Loops over the
 * modules follow the order of the AddModule calls.
 */
#include "engine/core/Runtime.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/LayerTable.h"
#include "engine/input/InputModule.h"
#include "engine/particles/EffectTypes.h"
#include "engine/particles/ParticleModule.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UITypes.h"

namespace Engine {

namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "slime";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "slime";
    return std::filesystem::temp_directory_path() / "slime";
}

}  // namespace

Runtime& Runtime::Current() {
    if (!s_current) {
        // Written straight to stderr because the engine's log belongs to a Runtime, and there is
        // none here.
        std::fputs("fatal: no engine instance; create an Engine::Runtime first\n", stderr);
        std::abort();
    }
    return *s_current;
}

Runtime::Runtime(Options options) : _options(std::move(options)) {
    _previous = s_current;
    // Set before the subsystems are built, so code reached from this constructor through Current()
    // gets this instance.
    s_current = this;
    _realStart = SteadySeconds();
    _rng.Seed(_options.seed);
    _types = std::make_unique<TypeRegistry>();
    RegisterAnimationTypes(*_types);
    RegisterEffectTypes(*_types);
    RegisterAudioTypes(*_types);
    RegisterPhysicsTypes(*_types);
    RegisterRenderTypes(*_types);
    RegisterUITypes(*_types);
    for (const auto& registrar : _options.typeRegistrars) registrar(*_types);
    AddModule(std::make_unique<InputModule>());
    AddModule(std::make_unique<UIModule>());
    AddModule(std::make_unique<AnimationModule>());
    AddModule(std::make_unique<ParticleModule>());
    AddModule(std::make_unique<RenderModule>());

    _log.SetConsoleEnabled(_options.consoleLog);
    if (_options.logLevel)
        _log.SetFilterLogType(*_options.logLevel);
    else if (!_options.development)
        _log.SetFilterLogType(LogType::Error);

    _dataDir = _options.dataDir.empty() ? DefaultDataDir() : _options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(_dataDir, ec);
    if (ec) Debug::LogError("[Runtime] cannot create the data folder " + _dataDir.string() + ": " + ec.message());
    if (_options.logFile && !_log.OpenFile((_dataDir / "slime.log").string()))
        Debug::LogWarning("[Runtime] cannot open the log file in " + _dataDir.string());

    _prefs = std::make_unique<PreferenceStore>(_dataDir / "prefs.json");
    _prefs->Load();
    // The table must exist before LoadProjectSettings fills it and before PhysicsWorld is handed a
    // reference to it.
    _layers = std::make_unique<LayerTable>();
    _assets = std::make_unique<AssetDatabase>(_options.contentDir);
    LoadProjectSettings();
    AddModule(AudioModule::Create(_options.audio, _options.headless));
    AddModule(std::make_unique<PhysicsWorld>(_options.contentDir / "ProjectSettings" / "Physics.json", *_layers));
}

Runtime::~Runtime() {
    // Runs while this instance is still current, so quit callbacks that call Current() do not
    // reach the previous one.
    Shutdown();
    s_current = _previous;
}

// Scenes unload while services, assets and modules still exist for their teardown to use.
// Preferences are flushed last, so changes made by the earlier steps are written too.
void Runtime::Shutdown() {
    quitting.Invoke();
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
    _scenes.UnloadAll();
    _services.Clear();
    _assets.reset();
    _modules.clear();
    _prefs->Flush();
}

void Runtime::LoadProjectSettings() {
    const std::filesystem::path settings = _options.contentDir / "ProjectSettings";
    if (std::filesystem::exists(settings / "Layers.json")) _layers->Load(settings / "Layers.json");

    const std::filesystem::path build = settings / "BuildSettings.json";
    std::ifstream in(build);
    if (!in) return;
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check reports.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        Debug::LogError("[Runtime] " + build.string() + ": expected {\"scenes\": [\"<name>\", ...]}.");
        return;
    }
    std::vector<std::string> names;
    // Entries that are not strings are dropped and later names move up: ["A", 3, "B"] puts B at
    // index 1.
    for (const auto& entry : doc["scenes"])
        if (entry.is_string()) names.push_back(entry.get<std::string>());
    _scenes.SetBuildList(std::move(names));
}

bool Runtime::LoadFirstScene() {
    if (!_scenes.RequestLoad(0)) return false;
    // Tick would leave the request until the end of a frame; processing it here makes the scene
    // present before the first one.
    _scenes.ProcessPendingLoad();
    return true;
}

void Runtime::Tick(double unscaledDelta) {
    // The simulated clock adds the frame's length to the last real time, so it does not depend on
    // how fast the host runs.
    const double real = _options.simulatedClock ? _time.realtimeSinceStartup + unscaledDelta : SteadySeconds() - _realStart;
    _time.BeginFrame(unscaledDelta, real);

    for (auto& m : _modules) m->PollInput();

    _time.inFixedTimeStep = true;
    // A frame may run no fixed step or several; each goes through the hooks, then the modules,
    // then the waiting routines.
    while (_time.NextFixedStep()) {
        _loop.RunFixedUpdate();
        for (auto& m : _modules) m->PhysicsStep(static_cast<float>(_time.fixedDeltaTime));
        _routines.ResumeFixedStep();
    }
    _time.inFixedTimeStep = false;

    _loop.RunStart();
    _loop.RunUpdate();
    _routines.ResumeFrame();
    for (auto& m : _modules) m->Advance(static_cast<float>(_time.deltaTime));
    _loop.RunLateUpdate();
    for (auto& m : _modules) m->Render();
    _routines.ResumeEndOfFrame();

    // Scheduled destroys and the pending load wait until the hooks, rendering and end-of-frame
    // routines are done, so those phases still find the objects.
    _loop.ProcessDestroys(_time.time);
    _scenes.ProcessPendingLoad();
    _prefs->Flush();
    for (auto& m : _modules) m->EndFrame();
}

template <class Fn>
void Runtime::ForEachComponent(Fn&& fn) {
    // Weak references are collected first because a callback may create or destroy objects while
    // the walk is under way. Destroyed components are skipped, but one that is merely disabled by
    // an earlier callback still gets its call.
    std::vector<Ref<Component>> all;
    _objects.ForEach([&](Object* o) {
        if (auto* c = dynamic_cast<Component*>(o); c && c->isActiveAndEnabled()) all.emplace_back(c);
    });
    for (const Ref<Component>& c : all)
        if (c) fn(*c);
}

void Runtime::NotifyPause(bool paused) {
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    pauseChanged.Invoke(paused);
    // Flushed after the components and subscribers have run, so preferences they set on pausing
    // are included.
    if (paused) _prefs->Flush();
}

void Runtime::NotifyFocus(bool focused) {
    ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
    focusChanged.Invoke(focused);
}

// Only records the request: the frame in progress continues, and the host has to poll
// quitRequested(). A later call replaces the exit code.
void Runtime::RequestQuit(int exitCode) {
    _quitRequested = true;
    _exitCode = exitCode;
}

}  // namespace Engine
