// PreyIdentifierDict: which prey each registered collider belongs to, shared by all prey of the
// engine instance (it lives in the instance's services, created by the first registration).
#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Slime::Ingame::Prey {

class PreyBase;

class PreyIdentifierDict {
public:
    // Maps the collider to the prey, replacing an earlier owner.
    void Regist(const Engine::Ref<Engine::Collider>& collider, PreyBase& prey);
    void Unregist(const Engine::Ref<Engine::Collider>& collider);
    // The live prey that registered the collider; nullptr for none.
    PreyBase* Find(const Engine::Collider& collider) const;

private:
    std::unordered_map<Engine::Ref<Engine::Collider>, Engine::Ref<PreyBase>> _dict;
};

}  // namespace Slime::Ingame::Prey
