/*
 * Ties each object's lifetime to a slot in the current runtime's registry, and forwards
 * destruction to the player loop. Keeping an object across loads moves ownership of its root from
 * its scene to a dedicated one.
 */
#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

Object::Object() { _handle = Runtime::Current().Objects().Register(this); }

Object::~Object() {
    // With no current runtime there is no registry to return the slot to.
    if (Runtime* r = Runtime::TryCurrent()) r->Objects().Unregister(_handle);
}

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    Runtime& r = Runtime::Current();
    // A negative time means due at the next pass; otherwise it is an absolute clock time.
    r.Loop().ScheduleDestroy(*object, delay > 0 ? r.Clocks().time + delay : -1);
}

void Object::DestroyImmediate(Object* object) {
    if (object) Runtime::Current().Loop().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) go = &c->gameObject();
    if (!go || go->isPrefabAsset()) return;
    if (go->transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene& keep = Runtime::Current().Scenes().dontDestroyOnLoad();
    if (go->scene() == &keep) return;
    if (auto owned = go->scene()->ReleaseRoot(*go)) keep.AdoptRoot(std::move(owned));
}

}  // namespace Engine
