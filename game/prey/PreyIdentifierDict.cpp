/*
 * Stores colliders and prey as Refs, so a lookup finds the entry by its collider and yields
 * nullptr when there is none.
 */
#include "game/prey/PreyIdentifierDict.h"

#include "game/prey/PreyBase.h"

namespace Slime::Ingame::Prey {

void PreyIdentifierDict::Regist(const Engine::Ref<Engine::Collider>& collider, PreyBase& prey) {
    _dict[collider] = Engine::Ref<PreyBase>(&prey);
}

void PreyIdentifierDict::Unregist(const Engine::Ref<Engine::Collider>& collider) { _dict.erase(collider); }

PreyBase* PreyIdentifierDict::Find(const Engine::Collider& collider) const {
    // The const_cast only serves to build a key of the map's type; the collider is not changed.
    auto it = _dict.find(Engine::Ref<Engine::Collider>(const_cast<Engine::Collider*>(&collider)));
    return it == _dict.end() ? nullptr : it->second.get();
}

}  // namespace Slime::Ingame::Prey
