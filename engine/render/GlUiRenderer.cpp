/*
 * Turns the UI module's draw list into batches once a frame, uploads their vertices together, and
 * draws ranges of that one buffer in later passes. BeginFrame must run before DrawWorld and
 * DrawOverlay, which both go through Draw and differ in the matrix, the layer mask and the depth
 * test. Glyphs come from an atlas texture that is refreshed when the atlas version moves.
 */
#include "engine/render/GlUiRenderer.h"

#include <cstddef>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UIModule.h"

namespace Engine {

namespace {

// vPlane carries the position before the matrix is applied, so clip rectangles are given in the
// same space as the vertices. vClip is interpolated, so the corners of a triangle must share one
// rectangle. The mode is rounded to an integer and passed flat.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in float aMode;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
out vec2 vPlane;
flat out int vMode;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vPlane = aPosition.xy;
    vMode = int(aMode + 0.5);
}
)";

// vClip holds minimum x, minimum y, maximum x, maximum y, with the edges included: for a maximum x
// of 50, a fragment at 50 stays and one at 50.5 goes. Mode 1 tints the sprite, mode 2 scales alpha
// by glyph coverage, and other modes keep the plain vertex colour.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
in vec2 vPlane;
flat in int vMode;
uniform sampler2D uSprite;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
    if (vPlane.x < vClip.x || vPlane.y < vClip.y || vPlane.x > vClip.z || vPlane.y > vClip.w) discard;
    vec4 color = vColor;
    if (vMode == 1) color *= texture(uSprite, vUv);
    else if (vMode == 2) color.a *= texture(uGlyphs, vUv).r;
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

}  // namespace

// The attributes take locations 0 to 4 in this order and must match the vertex shader. The groups
// of four read consecutive floats starting at r and at clipXMin, so the field order in UiVertex
// matters.
GlUiRenderer::GlUiRenderer()
    : _program("GlUiRenderer", kVertexShader, kFragmentShader),
      _stream(sizeof(UiVertex), {{3, offsetof(UiVertex, x)},
                                 {2, offsetof(UiVertex, u)},
                                 {4, offsetof(UiVertex, r)},
                                 {4, offsetof(UiVertex, clipXMin)},
                                 {1, offsetof(UiVertex, mode)}}) {
    if (!_program.ok()) return;
    _viewProjection = _program.Uniform("uViewProjection");
    _spriteSampler = _program.Uniform("uSprite");
    _glyphSampler = _program.Uniform("uGlyphs");
    glGenTextures(1, &_atlasTexture);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A version that differs from the atlas's makes the first UploadAtlas go through and give the
    // texture its storage.
    _atlasVersion = _atlas.version() + 1;
    UploadAtlas();
}

GlUiRenderer::~GlUiRenderer() {
    if (_atlasTexture) glDeleteTextures(1, &_atlasTexture);
}

void GlUiRenderer::UploadAtlas() {
    if (_atlasVersion == _atlas.version()) return;
    _atlasVersion = _atlas.version();
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    // Rows are one byte per pixel; the default alignment of 4 would skew an atlas whose size is
    // not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _atlas.size(), _atlas.size(), 0, GL_RED, GL_UNSIGNED_BYTE, _atlas.pixels().data());
}

void GlUiRenderer::BeginFrame() {
    if (!_program.ok()) return;
    Runtime* runtime = Runtime::TryCurrent();
    UIModule* ui = runtime ? runtime->FindModule<UIModule>() : nullptr;
    if (!ui) {
        // An empty list replaces the previous frame's batches, which would otherwise be drawn
        // again.
        _batcher.Build({});
        return;
    }
    // The batcher works on _atlas and may bake glyphs while building, so the atlas is uploaded
    // after it.
    _batcher.Build(ui->BuildDrawList());
    _textures.Prune();
    UploadAtlas();
    const auto& vertices = _batcher.vertices();
    if (vertices.empty()) return;
    _stream.SetVertices(vertices.data(), vertices.size() * sizeof(UiVertex));
}

void GlUiRenderer::Draw(bool worldSpace, int cullingMask, const Matrix4x4& viewProjection, RenderModule& module) {
    // Looks for something to draw first, so an empty pass leaves the GL state alone. A batch on
    // layer 5 needs bit 32 in the mask.
    bool any = false;
    for (const UiBatch& batch : _batcher.batches())
        any = any || (batch.worldSpace == worldSpace && batch.vertexCount > 0 && (cullingMask & (1 << batch.layer)));
    if (!any) return;
    glUseProgram(_program.id());
    GlShaderProgram::SetMatrix(_viewProjection, viewProjection);
    glUniform1i(_spriteSampler, 0);
    glUniform1i(_glyphSampler, 1);
    // The atlas stays on unit 1 for the whole pass. Unit 0 must be active afterwards, because the
    // sprite binds in the loop go to the active unit and would otherwise replace the atlas.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 × 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (worldSpace) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    for (const UiBatch& batch : _batcher.batches()) {
        if (batch.worldSpace != worldSpace || batch.vertexCount == 0 || !(cullingMask & (1 << batch.layer))) continue;
        _textures.Bind(batch.texture.get());
        _stream.DrawTriangles(batch.firstVertex, batch.vertexCount, module.MutableStats());
    }
    // Depth testing, depth writes and blending are set for whatever draws next; culling stays off
    // and the program stays in use.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void GlUiRenderer::DrawWorld(const Camera& camera, RenderModule& module) {
    Draw(true, camera.cullingMask(), camera.projectionMatrix() * camera.worldToCameraMatrix(), module);
}

void GlUiRenderer::DrawOverlay(int width, int height, RenderModule& module) {
    if (width <= 0 || height <= 0) return;
    glViewport(0, 0, width, height);
    // A scissor rectangle left on by an earlier pass would cut the overlay.
    glDisable(GL_SCISSOR_TEST);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Screen pixels from the bottom-left corner to the clip cube.
    const Matrix4x4 viewProjection({2 / w, 0, 0, 0}, {0, 2 / h, 0, 0}, {0, 0, 1, 0}, {-1, -1, 0, 1});
    // For a width of 800, x = 0 lands at -1, 400 at 0 and 800 at 1. The mask -1 has all bits set,
    // so no overlay layer is filtered out.
    Draw(false, -1, viewProjection, module);
}

}  // namespace Engine
