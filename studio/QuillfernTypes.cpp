#include "studio/QuillfernTypes.h"

#include "engine/serialize/TypeRegistry.h"

namespace Quillfern {

void RegisterTypes(Engine::TypeRegistry& types) { (void)types; }

}  // namespace Quillfern
