// GlParticleRenderer: draws the particle systems and trails a camera sees, after the scene's
// surfaces: depth tested against them, not writing depth, alpha blended or additive as each
// system's ParticleSystemRenderer says. The geometry is built on the CPU (ParticleQuadBuilder)
// into one vertex buffer per camera, one draw call per batch, counted in RenderModule::stats().
// Textures: the renderer's sprite, else its material's texture (a PNG of the content folder),
// else a soft round dot (particles) or plain white (trails). Needs a current GL context for its
// whole life.
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/GlShaderProgram.h"
#include "engine/render/GlSpriteTextures.h"
#include "engine/render/GlStreamBuffer.h"
#include "engine/render/ParticleQuadBuilder.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Camera;
class Material;
class RenderModule;

class GlParticleRenderer {
public:
    GlParticleRenderer();
    GlParticleRenderer(const GlParticleRenderer&) = delete;
    GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

    bool ok() const { return _program.ok(); }
    void Draw(const Camera& camera, RenderModule& module);

private:
    // The material's texture as a sprite, read once per path (none when it has none or it does
    // not load; that is logged once).
    Ref<Sprite> MaterialTexture(const Material& material);

    GlShaderProgram _program;
    GLint _viewProjection = -1, _sampler = -1;
    GlStreamBuffer _stream;
    GlSpriteTextures _textures;
    std::unique_ptr<Sprite> _softDot;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> _materialTextures;
    ParticleQuadBuilder _builder;
};

}  // namespace Engine
