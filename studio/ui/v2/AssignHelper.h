// AssignHelper: which UIv2 view is mounted, the one that hears clicks now. The mount belongs to
// the engine instance; a mounted view that is destroyed reads as none.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "studio/ui/v2/IClickEventable.h"

namespace Quillfern::UIv2 {

class AssignHelper {
public:
    // Only the service registry makes one; everything else goes through the static calls.
    AssignHelper() = default;

    // False (logged) without a script, or for one that is not an engine object.
    static bool MountUI(IClickEventable* script);
    // Clears the mount when `script` is the mounted one.
    static void UnmountUI(IClickEventable* script);
    static IClickEventable* MountedScript();

private:
    static AssignHelper& State();

    Engine::Ref<Engine::Object> _mountedScript;
};

}  // namespace Quillfern::UIv2
