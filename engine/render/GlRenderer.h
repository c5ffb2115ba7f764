// GlRenderer: the OpenGL 3.3 core backend. Each frame it gathers the enabled mesh renderers once
// (their meshes, material slots, world bounds and outlines); each camera then draws in phases:
//   1. shadow map: opaque renderers seen from the main light, covering the view out to the
//      shadow distance (see ShadowProjection), filtered with PCF when the surfaces sample it;
//   2. target: the camera's viewport cleared as its clear flags say;
//   3. opaque: Lambert lighting from the main light with shadows, plus ambient light, textured;
//   4. outlines: a rim of the outline's colour around the renderers of outlined objects (their
//      shape is masked in the stencil buffer, then a hull pushed out along the smoothed normals by
//      the rim's width in pixels is drawn outside that mask);
//   5. transparent: blended materials, farthest first;
//   6. effects: particles and trails (GlParticleRenderer), then world-space canvases (GlUiRenderer).
// After the last camera, overlay canvases and the developer overlay go over the picture, and the
// finished frame is read back when the module keeps it.
// Renderers outside the camera's view (by their world bounds) or its culling mask are skipped.
// Submesh i of a mesh draws with material slot i. Renderers that share a mesh and a material are
// drawn with one instanced call per submesh: their model matrices go into a per-instance vertex
// buffer. Faces are culled by winding (clockwise is front, the engine's convention; mirrored
// renderers, with a negative scale, draw in calls of their own with the winding turned). Needs a
// current GL context (the window's) for its whole life.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/GlParticleRenderer.h"
#include "engine/render/GlShaderProgram.h"
#include "engine/render/GlUiRenderer.h"
#include "engine/render/GlMaterialTextures.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

class Material;
class MeshRenderer;
struct Mesh;

class GlRenderer : public RenderBackend {
public:
    static constexpr int kShadowMapSize = 2048;

    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False (logged) when the shaders or the shadow map could not be made.
    bool ok() const { return _ok; }
    // The size of the surface drawn into, in pixels.
    void SetDrawableSize(int width, int height);

    void BeginFrame(RenderModule& module) override;
    void DrawCamera(Camera& camera, RenderModule& module) override;
    void EndFrame(RenderModule& module) override;

private:
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0;
    };
    // One renderer of the frame.
    struct Item {
        const Mesh* mesh = nullptr;
        Bounds bounds;
        int layer = 0;
        uint32_t firstSlot = 0;  // into _slots: the material of each submesh drawn
        uint32_t slotCount = 0;
        bool castsShadow = false;
        bool outlined = false;
        bool mirrored = false;
    };
    struct View {
        Matrix4x4 viewProjection;
        Vector3 position, forward;
        int cullingMask = -1;
        int width = 1, height = 1;
        bool shadows = false;
        Matrix4x4 shadowMatrix;
        float shadowTexel = 0;
    };

    const GpuMesh& Upload(const Mesh& mesh);
    void CollectItems(RenderModule& module);

    // The phases of a camera, in drawing order.
    View PrepareView(const Camera& camera);
    void RenderShadowMap(View& view, const Camera& camera, RenderModule& module);
    bool ClearTarget(const Camera& camera);
    void QueueSurfaces(const View& view);
    void DrawSurfaces(const View& view, bool blended, RenderModule& module);
    void DrawOutlines(const View& view, RenderModule& module);

    void SetLighting(const View& view, RenderModule& module);
    void SetMaterial(const Material* material);
    // Uploads the instances of one run and draws them; counts the call and its triangles.
    void DrawInstances(const DrawQueue& queue, const DrawQueue::Run& run, RenderModule& module);

    bool _ok = false;
    std::unique_ptr<GlShaderProgram> _lit, _depth, _outline;
    // The 2D layer and the effects, drawn in this renderer's frame.
    std::unique_ptr<GlUiRenderer> _ui;
    std::unique_ptr<GlParticleRenderer> _particles;
    std::unique_ptr<GlMaterialTextures> _textures;
    GLuint _instanceBuffer = 0;
    GLuint _shadowFramebuffer = 0, _shadowTexture = 0;
    std::unordered_map<uint32_t, GpuMesh> _meshes;

    std::vector<Item> _items;
    std::vector<float> _instances;  // per item: model matrix (16, by column), outline colour (4), width (4)
    std::vector<const Material*> _slots;
    std::unordered_map<const MeshRenderer*, size_t> _outlineStyles;  // renderer -> index into _outlineData
    std::vector<float> _outlineData;
    std::vector<MeshRenderer*> _outlineScratch;

    DrawQueue _surfaces, _shadowCasters, _outlined;
    std::vector<float> _upload;
    int _drawableWidth = 1, _drawableHeight = 1;
};

}  // namespace Engine
