// ColliderSlot: the physics world's record of one registered collider: the Bullet object that
// stands for it (its proxy) and what the per-step sync needs without touching the collider. The
// pointers are valid while the slot is in use: a collider leaves its slot in OnDisable, before it
// can be destroyed.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Transform;

struct ColliderSlot {
    Collider* collider = nullptr;  // nullptr while the slot is free
    Transform* transform = nullptr;
    Transform* parent = nullptr;  // the transform's parent when the attachment was resolved
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    Vector3 scale = Vector3::one();  // the lossy scale the shape was sized for
    int body = -1;                   // the attached rigid body's slot, -1 for a static collider
    int child = -1;                  // index in the dynamic body's compound shape, -1 when not in one
    int watch = -1;                  // the world's watch on the transform
    uint32_t syncedAt = 0;           // the last sync that placed the proxy
    uint32_t awakeUntil = 0;         // the last step the proxy takes part in actively
    uint32_t pairs = 0;              // touching pairs that name this slot
    bool trigger = false;
    bool shapeDirty = false;
    bool inAwakeList = false;
};

}  // namespace Engine
