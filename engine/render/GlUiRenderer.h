// GlUiRenderer: draws the UI module's draw list with OpenGL: overlay canvases over the whole
// frame after every camera, world-space canvases with each camera that sees their layer (depth
// tested against the scene, not writing depth). One shader serves sprites, plain quads and
// text: sprites come from the batch's texture, glyphs from the glyph atlas bound beside it, and
// clip rectangles are applied per fragment, so batches break only where the sprite changes.
// Each batch counts as one draw call in RenderModule::stats().
//
// The GL renderer owns it and calls BeginFrame once a frame, DrawWorld in each camera's pass and
// DrawOverlay last. Needs a current GL context for its whole life.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>

#include "engine/math/Matrix4x4.h"
#include "engine/render/GlShaderProgram.h"
#include "engine/render/GlSpriteTextures.h"
#include "engine/render/GlStreamBuffer.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/UiQuadBatcher.h"

namespace Engine {

class Camera;
class RenderModule;

class GlUiRenderer {
public:
    GlUiRenderer();
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    bool ok() const { return _program.ok(); }
    // Lists and uploads this frame's UI; before the cameras draw.
    void BeginFrame();
    void DrawWorld(const Camera& camera, RenderModule& module);
    void DrawOverlay(int width, int height, RenderModule& module);

    const GlyphAtlas& atlas() const { return _atlas; }

private:
    void Draw(bool worldSpace, int cullingMask, const Matrix4x4& viewProjection, RenderModule& module);
    void UploadAtlas();

    GlShaderProgram _program;
    GLint _viewProjection = -1, _spriteSampler = -1, _glyphSampler = -1;
    GlStreamBuffer _stream;
    GLuint _atlasTexture = 0;
    uint64_t _atlasVersion = 0;
    GlyphAtlas _atlas;
    UiQuadBatcher _batcher{_atlas};
    GlSpriteTextures _textures;
};

}  // namespace Engine
