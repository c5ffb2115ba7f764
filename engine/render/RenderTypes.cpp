/*
 * Binds the rendering components and the material asset to the type names by which content refers
 * to them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    // Content finds a type by this exact string, so changing one breaks content that already uses
    // it.
    types.Register<Camera>("Camera");
    types.Register<MeshFilter>("MeshFilter");
    types.Register<MeshRenderer>("MeshRenderer");
    types.Register<Outline>("Outline");
    types.Register<Light>("Light");
    types.Register<Material>("Material");
    types.Register<ParticleSystemRenderer>("ParticleSystemRenderer");
}

}  // namespace Engine
