/*
 * Forwards static scene calls to the current Runtime's scene set and keeps no state itself. Each
 * call looks the instance up again, so a Runtime must exist, and event subscriptions belong to
 * that instance.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Runtime.h"

namespace Engine {

Scene& SceneManager::GetActiveScene() { return Runtime::Current().Scenes().active(); }
void SceneManager::LoadScene(std::string_view name) { Runtime::Current().Scenes().RequestLoad(name); }
void SceneManager::LoadScene(int buildIndex) { Runtime::Current().Scenes().RequestLoad(buildIndex); }
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Runtime::Current().Scenes().buildList().size());
}
Event<Scene&>& SceneManager::sceneLoaded() { return Runtime::Current().Scenes().sceneLoaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return Runtime::Current().Scenes().sceneUnloaded; }

}  // namespace Engine
