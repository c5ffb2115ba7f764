// Runtime: one engine instance. All engine state hangs off it: objects, scenes, clocks, routines,
// the log, the random generator, preferences, assets, modules and the process singletons.
//
//   Runtime::Options options;
//   options.contentDir = "content";
//   options.dataDir = "/tmp/slime-data";
//   Runtime runtime(options);            // becomes Runtime::Current()
//   runtime.LoadFirstScene();
//   for (int i = 0; i < 600; ++i) runtime.Tick(1.0 / 60);
//
// A test creates a fresh Runtime and gets a fresh engine; instances nest (the newest is current)
// but only the current one may be used.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackendKind.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/core/Logger.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/SceneSet.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TimeState.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {

class PreferenceStore;
class AssetDatabase;
class LayerTable;
class TypeRegistry;

class Runtime {
public:
    struct Options {
        std::filesystem::path contentDir = "content";
        std::filesystem::path dataDir;  // empty: $XDG_DATA_HOME/slime or ~/.local/share/slime
        uint64_t seed = 0;
        bool headless = true;           // no window, no audio device
        AudioBackendKind audio = AudioBackendKind::Auto;  // Auto: a sound device unless headless
        bool simulatedClock = true;     // real time follows the simulated frames
        bool development = true;
        bool consoleLog = true;
        bool logFile = false;           // write <data>/slime.log
        std::optional<LogType> logLevel; // unset: everything in development, errors otherwise
        std::string productName = "Slime";
        std::string version = "0.1.0";
        std::string language;           // empty: from the environment
        // Each library's Register*Types; run in order when the instance starts.
        std::vector<std::function<void(TypeRegistry&)>> typeRegistrars;
    };

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent() { return s_current; }

    // Loads the scene at build index 0 at once (not deferred), as the engine does at start.
    bool LoadFirstScene();
    // Runs one frame that lasted `unscaledDelta` seconds.
    void Tick(double unscaledDelta);
    // Delivers the application's pause and focus notifications to every component and subscriber.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void RequestQuit(int exitCode = 0);
    bool quitRequested() const { return _quitRequested; }
    int exitCode() const { return _exitCode; }

    // ---- Subsystems --------------------------------------------------------------------------------
    const Options& options() const { return _options; }
    const std::filesystem::path& dataDir() const { return _dataDir; }
    ObjectRegistry& Objects() { return _objects; }
    Logger& Log() { return _log; }
    TimeState& Clocks() { return _time; }
    RandomGenerator& Rng() { return _rng; }
    PlayerLoop& Loop() { return _loop; }
    SceneSet& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }
    PreferenceStore& Prefs() { return *_prefs; }
    AssetDatabase& Assets() { return *_assets; }
    LayerTable& Layers() { return *_layers; }
    TypeRegistry& Types() { return *_types; }
    ServiceRegistry& Services() { return _services; }

    template <class T>
    T& AddModule(std::unique_ptr<T> module) {
        T& ref = *module;
        _modules.push_back(std::move(module));
        return ref;
    }
    template <class T>
    T* FindModule() const {
        for (const auto& m : _modules)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    int targetFrameRate = -1;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;

private:
    template <class Fn>
    void ForEachComponent(Fn&& fn);
    void LoadProjectSettings();
    void Shutdown();

    static inline Runtime* s_current = nullptr;
    Runtime* _previous = nullptr;

    Options _options;
    std::filesystem::path _dataDir;
    // Declaration order is destruction order in reverse: the registry outlives every object.
    ObjectRegistry _objects;
    std::unique_ptr<TypeRegistry> _types;
    Logger _log;
    TimeState _time;
    RandomGenerator _rng;
    RoutineScheduler _routines{_time};
    PlayerLoop _loop;
    std::unique_ptr<PreferenceStore> _prefs;
    std::unique_ptr<LayerTable> _layers;
    std::unique_ptr<AssetDatabase> _assets;
    ServiceRegistry _services;
    SceneSet _scenes{_loop};
    std::vector<std::unique_ptr<EngineModule>> _modules;
    bool _quitRequested = false;
    int _exitCode = 0;
    double _realStart = 0;
};

}  // namespace Engine
