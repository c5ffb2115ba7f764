/*
 * Enabling starts a routine that activates the followers a frame later; disabling stops it and
 * deactivates them.
 */
#include "studio/util/VisibleFollower.h"

#include "engine/routine/RoutineWait.h"

namespace Quillfern::Util {

void VisibleFollower::OnEnable() { StartRoutine(Co_ShowFollowers()); }

void VisibleFollower::OnDisable() {
    // Stopping comes first so that no waiting routine can show the followers again.
    StopAllRoutines();
    SetFollowersActive(false);
}

Engine::Routine VisibleFollower::Co_ShowFollowers() {
    co_await Engine::RoutineWait::NextFrame();
    SetFollowersActive(true);
}

void VisibleFollower::SetFollowersActive(bool active) {
    for (const Engine::Ref<Engine::GameObject>& follower : _followers)
        if (follower) follower->SetActive(active);
}

}  // namespace Quillfern::Util
