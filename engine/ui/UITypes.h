// The UI toolkit's component types, registered with the engine instance's type registry.
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterUITypes(TypeRegistry& types);

}  // namespace Engine
