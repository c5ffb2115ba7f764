// SceneManager: the engine's scene calls. LoadScene takes effect at the end of the current frame:
// every object of the active scene is destroyed (objects moved by DontDestroyOnLoad survive) and
// the scene file content/Scenes/<name>.json is instantiated as the new active scene.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace Engine {

class SceneManager {
public:
    static Scene& GetActiveScene();
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static int sceneCountInBuildSettings();
    static Event<Scene&>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
};

}  // namespace Engine
