// BodySlot: the physics world's record of one registered rigid body. A dynamic body owns a Bullet
// rigid body whose compound shape holds the solid colliders attached to it; a kinematic body owns
// nothing in Bullet (its colliders' proxies are kinematic objects of their own).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Rigidbody;
class Transform;

struct BodySlot {
    Rigidbody* rb = nullptr;  // nullptr while the slot is free
    Transform* transform = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;  // dynamic bodies only
    std::vector<int> colliders;         // attached collider slots
    std::vector<int> children;          // compound child index -> collider slot
    int watch = -1;                     // the world's watch on a dynamic body's transform
    uint32_t layers = 0;                // layers of the compound's colliders
    uint32_t collides = 0;              // layers any of them collides with
    float dampedStep = -1.0f;           // the step length the damping was converted for
    bool moveQueued = false;
    bool activeBeforeStep = false;
    bool compoundMoved = false;
};

}  // namespace Engine
