/*
 * Turns the particle systems and trails on a camera's layers into one vertex stream and draws it
 * batch by batch. Draw gathers the sources with their texture, tint and blending, hands them to
 * the quad builder with the camera's position and axes, uploads the vertices and issues the draws.
 * The renderer owns the soft dot and the sprites read for materials, and the sources only refer to
 * them. The depth test needs the surfaces' depth to be there already. Depth writing is on and
 * blending off again when a draw pass ends.
 */
#include "engine/render/GlParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleModule.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderModule.h"

namespace Engine {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 color = vColor * texture(uTexture, vUv);
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

// White, opaque in the middle and fading to nothing at the rim.
std::unique_ptr<Sprite> SoftDot(int size) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 255);
    const float half = 0.5f * static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Offsets are taken from pixel centres and scaled so that the rim lies at distance 1.
            // Within distance 0.5 the dot is fully opaque. At 0.75, t is 0.25 and alpha 0.5,
            // squared to 0.25 and stored as 64, so the edge falls off softly.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const float alpha = std::min(1.0f, t * 2.0f);
            rgba[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<uint8_t>(std::lround(alpha * alpha * 255.0f));
        }
    return std::make_unique<Sprite>(size, size, std::move(rgba));
}

}  // namespace

GlParticleRenderer::GlParticleRenderer()
    : _program("particle", kVertexShader, kFragmentShader),
      _stream(sizeof(ParticleVertex), {{3, offsetof(ParticleVertex, x)}, {2, offsetof(ParticleVertex, u)}, {4, offsetof(ParticleVertex, r)}}),
      _softDot(SoftDot(64)) {
    if (!_program.ok()) return;
    _viewProjection = _program.Uniform("uViewProjection");
    _sampler = _program.Uniform("uTexture");
}

Ref<Sprite> GlParticleRenderer::MaterialTexture(const Material& material) {
    const std::string& reference = material.texture();
    if (reference.empty()) return {};
    // The entry is made before loading, so a texture that fails to load stays in the map as null
    // and the file is not tried again for each frame.
    auto [it, added] = _materialTextures.try_emplace(reference);
    if (added) {
        Runtime* runtime = Runtime::TryCurrent();
        const std::string path = reference[0] == '@' ? reference.substr(1) : reference;
        if (runtime) it->second = Sprite::LoadPng(runtime->Assets().contentDir() / (path + ".png"));
    }
    return Ref<Sprite>(it->second.get());
}

void GlParticleRenderer::Draw(const Camera& camera, RenderModule& module) {
    if (!_program.ok()) return;
    Runtime* runtime = Runtime::TryCurrent();
    ParticleModule* particles = runtime ? runtime->FindModule<ParticleModule>() : nullptr;
    if (!particles) return;
    const int mask = camera.cullingMask();
    // Bit n of the mask stands for layer n: a mask of 5 shows layers 0 and 2.
    const auto seen = [mask](const Component& c) { return (mask & (1 << c.gameObject().layer())) != 0; };
    std::vector<ParticleQuadBuilder::Source> sources;
    particles->ForEachSystem([&](ParticleSystem& system) {
        if (system.particleCount() == 0 || !seen(system)) return;
        ParticleQuadBuilder::Source source;
        source.system = &system;
        if (const auto* renderer = system.GetComponent<ParticleSystemRenderer>(); renderer && renderer->enabled()) {
            source.additive = renderer->additive();
            source.texture = renderer->texture();
            if (const Material* material = renderer->sharedMaterial()) {
                source.tint = material->color();
                // The material's tint applies even when the renderer brings its own sprite; its
                // texture is only a fallback.
                if (!source.texture) source.texture = MaterialTexture(*material);
            }
        }
        if (!source.texture) source.texture = Ref<Sprite>(_softDot.get());
        sources.push_back(source);
    });
    particles->ForEachTrail([&](TrailRenderer& trail) {
        if (!seen(trail)) return;
        ParticleQuadBuilder::Source source;
        source.trail = &trail;
        sources.push_back(source);
    });
    if (sources.empty()) return;
    const Transform& eye = camera.transform();
    _builder.Build(std::move(sources), {eye.position(), eye.right(), eye.up(), eye.forward()});
    const auto& vertices = _builder.vertices();
    if (vertices.empty()) return;

    glUseProgram(_program.id());
    GlShaderProgram::SetMatrix(_viewProjection, camera.projectionMatrix() * camera.worldToCameraMatrix());
    glUniform1i(_sampler, 0);
    glActiveTexture(GL_TEXTURE0);
    _stream.SetVertices(vertices.data(), vertices.size() * sizeof(ParticleVertex));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Particles overlap and are see-through, so one that wrote depth would cut out those drawn
    // later behind it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (const ParticleQuadBuilder::Batch& batch : _builder.batches()) {
        if (batch.vertexCount == 0) continue;
        // Additive batches add light and leave the picture behind them in full. For the others the
        // alpha channel has its own factors so that it adds up as coverage: 0.5 over an opaque 1
        // gives 0.5 + 0.5 = 1, where the colour factors would leave 0.75.
        if (batch.additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _textures.Bind(batch.texture.get());
        _stream.DrawTriangles(batch.firstVertex, batch.vertexCount, module.MutableStats());
    }
    _textures.Prune();
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace Engine
