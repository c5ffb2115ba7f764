/*
 * Turns ImGui's finished draw data into GL draw calls. The constructor compiles the shader pair,
 * describes ImDrawVert to a streaming buffer and uploads the font atlas, so an ImGui context must
 * be current by then. Render later copies each draw list into that buffer and issues one indexed
 * draw per visible command. A SavedState on Render's stack records GL state on entry and puts it
 * back on return.
 */
#include "engine/devtools/ImGuiGlRenderer.h"

#include <imgui.h>
#include <imgui_freetype.h>

#include <cstddef>
#include <cstdint>

namespace Engine {

namespace {

constexpr const char* kVertex = R"(#version 330 core
uniform mat4 uProjection;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// ImGui gives untextured shapes the UV of a white atlas texel, so this one multiply serves both
// text and solid fills.
constexpr const char* kFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUV;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor * texture(uTexture, vUV); }
)";

// The GL state the overlay changes, put back afterwards.
struct SavedState {
    GLint program = 0, texture = 0, activeTexture = 0, vao = 0, arrayBuffer = 0;
    GLint viewport[4]{}, scissor[4]{};
    GLint blendSrcRgb = 0, blendDstRgb = 0, blendSrcAlpha = 0, blendDstAlpha = 0, blendEqRgb = 0, blendEqAlpha = 0;
    GLboolean blend = GL_FALSE, cull = GL_FALSE, depth = GL_FALSE, stencil = GL_FALSE, scissorTest = GL_FALSE;
    GLboolean depthMask = GL_TRUE;

    SavedState() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // Texture bindings are kept per unit and Render binds on unit 0, so that unit is selected
        // before reading its binding, and only after the caller's active unit is recorded.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_SCISSOR_BOX, scissor);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &blendEqRgb);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEqAlpha);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        blend = glIsEnabled(GL_BLEND);
        cull = glIsEnabled(GL_CULL_FACE);
        depth = glIsEnabled(GL_DEPTH_TEST);
        stencil = glIsEnabled(GL_STENCIL_TEST);
        scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    }
    ~SavedState() {
        glUseProgram(static_cast<GLuint>(program));
        // Render leaves unit 0 active, so this rebinds the texture where it was read. Restoring
        // the caller's unit first would bind it on the wrong one.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        // The index buffer binding belongs to the vertex array object and returns with it;
        // GL_ARRAY_BUFFER is context state and needs its own restore.
        glBindVertexArray(static_cast<GLuint>(vao));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        glBlendEquationSeparate(static_cast<GLenum>(blendEqRgb), static_cast<GLenum>(blendEqAlpha));
        glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                            static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
        glDepthMask(depthMask);
        Set(GL_BLEND, blend);
        Set(GL_CULL_FACE, cull);
        Set(GL_DEPTH_TEST, depth);
        Set(GL_STENCIL_TEST, stencil);
        Set(GL_SCISSOR_TEST, scissorTest);
    }
    static void Set(GLenum cap, GLboolean on) {
        if (on)
            glEnable(cap);
        else
            glDisable(cap);
    }
};

}  // namespace

ImGuiGlRenderer::ImGuiGlRenderer() {
    _program = std::make_unique<GlShaderProgram>("imgui", kVertex, kFragment);
    // Stopping here leaves _stream null and _fontTexture 0, so ok() is false and Render returns
    // before using either.
    if (!_program->ok()) return;
    _projection = _program->Uniform("uProjection");
    _texture = _program->Uniform("uTexture");

    // The entries follow shader locations 0, 1 and 2. Colour is four bytes, normalised so that 255
    // reaches the shader as 1.0.
    _stream = std::make_unique<GlStreamBuffer>(sizeof(ImDrawVert),
                                               std::initializer_list<GlStreamBuffer::Attribute>{
                                                   {2, offsetof(ImDrawVert, pos)},
                                                   {2, offsetof(ImDrawVert, uv)},
                                                   {4, offsetof(ImDrawVert, col), GL_UNSIGNED_BYTE, GL_TRUE},
                                               },
                                               true);

    ImGuiIO& io = ImGui::GetIO();
    // FreeType rasterises the glyphs: ImGui's stb_truetype path would reach the engine's own
    // stb_truetype (engine/ui/FontFile.cpp), whose packer state does not match the system packer
    // that ImGui packs the atlas with.
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // This builds the atlas if needed, so the font builder has to be set before it. The pixels
    // remain the atlas's property.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glGenTextures(1, &_fontTexture);
    glBindTexture(GL_TEXTURE_2D, _fontTexture);
    // Only level 0 is uploaded. GL's default minifying filter expects mipmaps, and without this
    // line the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    // ImGui carries the GL texture name as an opaque id in its draw commands; Render casts it back
    // when binding.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_fontTexture)));
    io.BackendRendererName = "slime-gl33";
    // Lets ImGui emit lists with more vertices than a 16-bit index can reach, since Render passes
    // each command's VtxOffset as the base vertex.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

ImGuiGlRenderer::~ImGuiGlRenderer() {
    if (_fontTexture) glDeleteTextures(1, &_fontTexture);
}

void ImGuiGlRenderer::Render(const ImDrawData& data, int width, int height) {
    if (!ok() || width <= 0 || height <= 0 || data.CmdListsCount == 0) return;
    const SavedState saved;

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own source factor of ONE so that an opaque target stays opaque: 0.5 drawn over
    // 1 gives 0.5 + 1 * 0.5 = 1, where SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);

    // ImGui's pixels, origin top left, to clip space; the display may be scaled to the drawable.
    const float scaleX = data.FramebufferScale.x, scaleY = data.FramebufferScale.y;
    const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
    const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
    // Column-major, with a negative y scale because t is less than b. For an 800 x 600 display at
    // 0,0 the scales are 0.0025 and -1/300 and the offsets -1 and 1, so (0, 0) maps to (-1, 1) and
    // (800, 600) to (1, -1).
    const float projection[16] = {
        2.0f / (r - l), 0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t), 0, 1,
    };
    glUseProgram(_program->id());
    glUniformMatrix4fv(_projection, 1, GL_FALSE, projection);
    glUniform1i(_texture, 0);
    glActiveTexture(GL_TEXTURE0);

    const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        _stream->SetVertices(list->VtxBuffer.Data, static_cast<size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert));
        _stream->SetIndices(list->IdxBuffer.Data, static_cast<size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback) continue;
            // Clip rectangles are in ImGui's display units, while the scissor needs framebuffer
            // pixels. At scale 2 a range of 10 to 60 becomes 20 to 120.
            const float x0 = (cmd.ClipRect.x - l) * scaleX, y0 = (cmd.ClipRect.y - t) * scaleY;
            const float x1 = (cmd.ClipRect.z - l) * scaleX, y1 = (cmd.ClipRect.w - t) * scaleY;
            // Empty rectangles draw nothing, and a negative width or height would make glScissor
            // fail and leave the previous command's box in force.
            if (x1 <= x0 || y1 <= y0) continue;
            // GL's scissor box counts rows from the bottom.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(height) - y1), static_cast<GLsizei>(x1 - x0),
                      static_cast<GLsizei>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.GetTexID())));
            // IdxOffset counts indices but GL wants bytes: offset 6 with 16-bit indices is byte
            // 12.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                                     reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(cmd.VtxOffset));
        }
    }
}

}  // namespace Engine
