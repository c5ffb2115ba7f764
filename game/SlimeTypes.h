// The game's registered types: components and settings assets content can name.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Slime {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Slime
