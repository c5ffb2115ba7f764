/*
 * Requests only note a build index, and ProcessPendingLoad later swaps the active scene, so code
 * that asks for a load keeps running in the old scene until then. Both RequestLoad overloads write
 * the same pending slot, so the last valid request wins and a rejected one leaves an earlier
 * request in place. Scene teardown goes through the PlayerLoop, while a second, persistent scene
 * is emptied only by UnloadAll.
 */
#include "engine/core/SceneSet.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/serialize/SceneFile.h"

namespace Engine {

SceneSet::SceneSet(PlayerLoop& loop) : _loop(loop) {
    _active = std::make_unique<Scene>("Untitled", -1, _nextHandle++);
    _persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1, _nextHandle++);
}

SceneSet::~SceneSet() = default;

int SceneSet::BuildIndexOf(std::string_view name) const {
    auto it = std::find(_buildList.begin(), _buildList.end(), name);
    return it == _buildList.end() ? -1 : static_cast<int>(it - _buildList.begin());
}

bool SceneSet::RequestLoad(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it has not been added to the build settings.");
        return false;
    }
    _pending = index;
    return true;
}

bool SceneSet::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build settings (" +
                        std::to_string(_buildList.size()) + " scenes).");
        return false;
    }
    _pending = buildIndex;
    return true;
}

// The limit of 16 rounds stops objects that keep spawning others in OnDestroy from looping
// forever.
void SceneSet::DestroyRoots(Scene& scene) {
    // OnDestroy may create objects in the dying scene; they go with it.
    for (int round = 0; round < 16 && scene.rootCount() > 0; ++round) {
        // Destroying a root changes the scene's list, so the round walks a snapshot of Refs and
        // skips those that no longer resolve.
        std::vector<Ref<GameObject>> roots;
        for (size_t i = 0; i < scene.rootCount(); ++i) roots.emplace_back(&scene.rootAt(i));
        for (const Ref<GameObject>& root : roots)
            if (root) _loop.DestroyNow(*root);
    }
}

void SceneSet::ProcessPendingLoad() {
    if (!_pending) return;
    const int index = *_pending;
    // Cleared before any callback runs, so a load requested during the teardown or by a listener
    // stays pending for the next call.
    _pending.reset();

    DestroyRoots(*_active);
    sceneUnloaded.Invoke(*_active);
    _active->_loaded = false;
    _active = std::make_unique<Scene>(_buildList[index], index, _nextHandle++);
    SceneFile::Populate(*_active);
    sceneLoaded.Invoke(*_active);
}

void SceneSet::UnloadAll() {
    _pending.reset();
    DestroyRoots(*_active);
    DestroyRoots(*_persistent);
}

}  // namespace Engine
