// The engine's effect and path components, registered under their type names so that content can
// name them: ParticleSystem, TrailRenderer, SplinePath.
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterEffectTypes(TypeRegistry& types);

}  // namespace Engine
