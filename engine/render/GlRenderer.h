// GlRenderer: the OpenGL 3.3 core backend. Draws each camera's view of the scene's mesh
// renderers with Lambert lighting from the main directional light plus ambient light. Renderers
// that share a mesh and a material are drawn with one instanced call: their model matrices and
// colours go into a per-instance vertex buffer. Needs a current GL context (the window's) for its
// whole life.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace Engine {

class Material;
struct Mesh;

class GlRenderer : public RenderBackend {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False (logged) when the shaders did not build.
    bool ok() const { return _program != 0; }
    // The size of the surface drawn into, in pixels.
    void SetDrawableSize(int width, int height);

    void BeginFrame(RenderModule& module) override;
    void DrawCamera(Camera& camera, RenderModule& module) override;
    void EndFrame(RenderModule& module) override;

private:
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    struct Batch {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        bool blended = false;
        std::vector<float> instances;  // per instance: model matrix (16, by column), colour (4)
        std::vector<int> layers;
    };

    const GpuMesh& Upload(const Mesh& mesh);
    void CollectBatches(RenderModule& module);
    void DrawBatch(const Batch& batch, int cullingMask, RenderModule& module);

    GLuint _program = 0;
    GLint _viewProjection = -1, _lightDirection = -1, _lightColor = -1, _ambient = -1;
    GLuint _instanceBuffer = 0;
    std::unordered_map<uint32_t, GpuMesh> _meshes;
    std::vector<Batch> _batches;
    std::map<std::pair<uint32_t, const Material*>, size_t> _batchIndex;
    std::vector<float> _scratch;
    int _drawableWidth = 1, _drawableHeight = 1;
};

}  // namespace Engine
