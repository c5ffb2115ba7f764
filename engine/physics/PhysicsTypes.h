// The physics components content can name; the engine registers them in every instance.
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace Engine
