// ImGuiGlRenderer: draws Dear ImGui's draw lists with OpenGL 3.3 core: the font atlas as one
// texture, each list's vertices and indices streamed into one buffer pair, each command clipped by
// its scissor rectangle. It saves and restores the GL state it touches, so it can be called after
// the engine's own drawing. Needs the window's GL context for its whole life.
#pragma once

#include <epoxy/gl.h>

#include <memory>

#include "engine/render/GlShaderProgram.h"
#include "engine/render/GlStreamBuffer.h"

struct ImDrawData;

namespace Engine {

class ImGuiGlRenderer {
public:
    // Builds the current ImGui context's font atlas into a texture.
    ImGuiGlRenderer();
    ~ImGuiGlRenderer();
    ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
    ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

    bool ok() const { return _program && _program->ok() && _fontTexture != 0; }
    // Draws into the current framebuffer of `width` x `height` pixels.
    void Render(const ImDrawData& data, int width, int height);

private:
    std::unique_ptr<GlShaderProgram> _program;
    GLint _projection = -1, _texture = -1;
    std::unique_ptr<GlStreamBuffer> _stream;
    GLuint _fontTexture = 0;
};

}  // namespace Engine
