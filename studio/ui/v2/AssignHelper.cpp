/*
 * Keeps one mounted view per engine instance, fetched from its service registry; mounting another
 * simply replaces the first.
 */
#include "studio/ui/v2/AssignHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Quillfern::UIv2 {

AssignHelper& AssignHelper::State() { return Engine::Runtime::Current().Services().Get<AssignHelper>(); }

bool AssignHelper::MountUI(IClickEventable* script) {
    // Casting null gives null, so this one check also catches a missing script.
    auto* object = dynamic_cast<Engine::Object*>(script);
    if (!object) {
        Engine::Debug::LogError("[UIv2.AssignHelper.MountUI] script 파라메터가 null 입니다.");
        return false;
    }
    State()._mountedScript = object;
    return true;
}

void AssignHelper::UnmountUI(IClickEventable* script) {
    AssignHelper& state = State();
    // Comparing first keeps a view that closes late from clearing its successor's mount.
    if (script && MountedScript() == script) state._mountedScript = {};
}

IClickEventable* AssignHelper::MountedScript() { return dynamic_cast<IClickEventable*>(State()._mountedScript.get()); }

}  // namespace Quillfern::UIv2
