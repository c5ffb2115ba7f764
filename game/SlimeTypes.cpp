#include "game/SlimeTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "game/data/SaveOwner.h"

namespace Slime {

void RegisterTypes(Engine::TypeRegistry& types) { types.Register<Common::SaveData::SaveOwner>("SaveOwner"); }

}  // namespace Slime
