/*
 * Keeps a list of labels and gives them the camera's rotation on each late tick, which arrives
 * through a hidden host object created in OnInit. Unregist only queues a key; the tick does the
 * removing, so the list changes in one place while it is walked.
 */
#include "game/presentation/BillboardManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/HideFlags.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Slime::Ingame {

bool BillboardManager::OnInit() {
    Engine::GameObject* host = Engine::GameObject::Create("BillboardManager");
    host->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    Engine::Object::DontDestroyOnLoad(host);
    BillboardBehavior* behavior = host->AddComponent<BillboardBehavior>();
    behavior->Init();
    // The handler captures a bare this, so it must be cleared before the manager goes away;
    // OnRelease does that through Release.
    behavior->OnLateTick.Add([this] { OnLateTick(); });
    _behavior = behavior;
    _contentsList.clear();
    _reservedRemoveKeys.clear();
    // Dated one interval back so that the first camera lookup need not wait: at time 0 the
    // difference is already 1.
    _lastRefreshCamAt = -AUTO_CAM_REFRESH_INTERVAL;
    return true;
}

void BillboardManager::OnRelease() {
    if (BillboardBehavior* behavior = _behavior.get()) {
        behavior->Release();
        Engine::Object::Destroy(&behavior->gameObject());
    }
    _behavior.Reset();
    _camTF.Reset();
    _contentsList.clear();
    _reservedRemoveKeys.clear();
}

uint32_t BillboardManager::Regist(Engine::Transform* targetTF, std::function<bool()> onCheckValid) {
    if (!targetTF || !IsInited()) return INVALID_KEY;
    // OnInit does not reset the counter, so a key kept from before a release does not match a
    // newly registered entry.
    const uint32_t key = _nextKey++;
    _contentsList.push_back({key, std::move(onCheckValid), Engine::Ref<Engine::Transform>(targetTF)});
    return key;
}

// Can be called from a predicate during the pass, since it leaves the list alone. Count still
// includes the entry until it is dropped.
void BillboardManager::Unregist(uint32_t key) { _reservedRemoveKeys.insert(key); }

void BillboardManager::SetCamera(Engine::Camera* camera) {
    _camTF = camera ? &camera->transform() : nullptr;
    // Passing null clears the camera and also restarts the wait, so the main camera is looked up a
    // full interval later.
    _lastRefreshCamAt = Engine::Time::time();
}

bool BillboardManager::RefreshCamera() {
    if (_camTF) return true;
    const float now = Engine::Time::time();
    // After a lookup at 10.0, a call at 10.4 gives up and one at 11.0 looks again.
    if (now - _lastRefreshCamAt < AUTO_CAM_REFRESH_INTERVAL) return false;
    _lastRefreshCamAt = now;
    if (Engine::Camera* main = Engine::Camera::main()) _camTF = &main->transform();
    return static_cast<bool>(_camTF);
}

void BillboardManager::OnLateTick() {
    // Returning here leaves queued removals in place for a later pass.
    if (_contentsList.empty() || !RefreshCamera()) return;
    // Every label gets this same rotation, so labels lie parallel to the view instead of each
    // turning towards the camera's position.
    const Engine::Quaternion facing = _camTF->rotation();
    // Keys unregistered by a predicate during the pass wait for the next one.
    const std::unordered_set<uint32_t> removals = std::move(_reservedRemoveKeys);
    _reservedRemoveKeys.clear();
    for (auto it = _contentsList.begin(); it != _contentsList.end();) {
        Engine::Transform* target = it->TargetTF.get();
        // The predicate is tested last, so it is not called for an entry that is already
        // unregistered or whose transform is gone.
        const bool drop = removals.contains(it->Key) || !target || (it->OnCheckVaild && !it->OnCheckVaild());
        if (drop) {
            it = _contentsList.erase(it);
            continue;
        }
        target->SetRotation(facing);
        ++it;
    }
}

}  // namespace Slime::Ingame
