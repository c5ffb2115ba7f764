// The engine's rendering components and assets, registered under their type names so that
// content can name them: Camera, MeshFilter, MeshRenderer, Light, Material.
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Engine
