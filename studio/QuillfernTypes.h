// The studio library's registered types: components and settings assets content can name.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quillfern {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Quillfern
