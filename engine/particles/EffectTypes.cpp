/*
 * Binds three component types to the text names content uses for them, so changing a string here
 * changes which content resolves.
 */
#include "engine/particles/EffectTypes.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/spline/SplinePath.h"

namespace Engine {

void RegisterEffectTypes(TypeRegistry& types) {
    types.Register<ParticleSystem>("ParticleSystem");
    types.Register<TrailRenderer>("TrailRenderer");
    types.Register<SplinePath>("SplinePath");
}

}  // namespace Engine
