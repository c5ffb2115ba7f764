// SceneSet: the scenes of one engine instance: the build list, the active scene, the scene that
// survives loads, and the load requested for the end of the frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace Engine {

class PlayerLoop;

class SceneSet {
public:
    explicit SceneSet(PlayerLoop& loop);
    ~SceneSet();

    // The scene names in build order; index 0 is the start scene.
    void SetBuildList(std::vector<std::string> names) { _buildList = std::move(names); }
    const std::vector<std::string>& buildList() const { return _buildList; }
    int BuildIndexOf(std::string_view name) const;

    Scene& active() { return *_active; }
    Scene& dontDestroyOnLoad() { return *_persistent; }

    // Records the request; the load itself happens at the end of the frame. False (logged) when
    // the scene is not in the build list.
    bool RequestLoad(std::string_view name);
    bool RequestLoad(int buildIndex);
    bool HasPendingLoad() const { return _pending.has_value(); }
    // Destroys every object of the active scene and loads the requested one in its place.
    void ProcessPendingLoad();
    // Destroys every scene object, the survivors included (engine shutdown).
    void UnloadAll();

    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;

private:
    void DestroyRoots(Scene& scene);

    PlayerLoop& _loop;
    std::vector<std::string> _buildList;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::optional<int> _pending;
    int _nextHandle = 1;
};

}  // namespace Engine
