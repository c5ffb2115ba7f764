#include "game/SlimeTypes.h"

#include "engine/serialize/TypeRegistry.h"

namespace Slime {

void RegisterTypes(Engine::TypeRegistry& types) { (void)types; }

}  // namespace Slime
