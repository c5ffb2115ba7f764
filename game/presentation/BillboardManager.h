// BillboardManager: turns registered world-space labels (level badges, hit-point gauges) to face
// the camera every late frame tick.
//
//   auto& billboards = BillboardManager::Instance_();
//   uint32_t key = billboards.Regist(&badge->transform(), [this] { return isActiveAndEnabled(); });
//   billboards.Unregist(key);                    // dropped in the next pass
//
// An entry is also dropped once its transform is gone or its predicate answers false. Without a
// camera set, the scene's main camera is looked up, at most once a second.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/ManagerBase.h"
#include "game/presentation/BillboardBehavior.h"

namespace Engine {
class Camera;
}

namespace Slime::Ingame {

class BillboardManager final : public Common::ManagerBase<BillboardManager> {
public:
    static constexpr uint32_t INVALID_KEY = 0;
    static constexpr float AUTO_CAM_REFRESH_INTERVAL = 1;

    struct ContentsInfo {
        uint32_t Key = INVALID_KEY;
        std::function<bool()> OnCheckVaild;  // may be empty: the entry stays until unregistered
        Engine::Ref<Engine::Transform> TargetTF;
    };

    BillboardManager() = default;

    // INVALID_KEY for a missing transform or while the manager is not initialised.
    uint32_t Regist(Engine::Transform* targetTF, std::function<bool()> onCheckValid = {});
    void Unregist(uint32_t key);
    void SetCamera(Engine::Camera* camera);

    size_t Count() const { return _contentsList.size(); }

protected:
    bool OnInit() override;
    void OnRelease() override;

private:
    void OnLateTick();
    bool RefreshCamera();

    Engine::Ref<BillboardBehavior> _behavior;
    Engine::Ref<Engine::Transform> _camTF;
    float _lastRefreshCamAt = -AUTO_CAM_REFRESH_INTERVAL;
    std::list<ContentsInfo> _contentsList;
    std::unordered_set<uint32_t> _reservedRemoveKeys;
    uint32_t _nextKey = 1;
};

}  // namespace Slime::Ingame
