/*
 * Ties the rigid body and four collider classes to the strings the type registry knows them by, so
 * changing a string here breaks content that still uses the old name.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Register<Rigidbody>("Rigidbody");
    types.Register<SphereCollider>("SphereCollider");
    types.Register<BoxCollider>("BoxCollider");
    types.Register<CapsuleCollider>("CapsuleCollider");
    types.Register<MeshCollider>("MeshCollider");
}

}  // namespace Engine
