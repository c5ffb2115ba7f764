// RenderModule: the rendering state of one engine instance: the enabled cameras, renderers and
// lights, the global render settings and the frame's statistics. In the frame's
// render phase it walks the cameras in depth order, lets the backend draw each one (none in
// headless) and then raises the camera's notifications, so code that reacts to rendered frames
// behaves the same in headless runs.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/core/RegisteredList.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RgbImage.h"

namespace Engine {

class Camera;
class Light;
class MeshFilter;
class MeshRenderer;
class Outline;

class RenderModule : public EngineModule {
public:
    RenderModule();
    ~RenderModule() override;

    // The module of the current engine instance (nullptr only when none was installed).
    static RenderModule* Find();

    // ---- Members ---------------------------------------------------------------------------------
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(MeshRenderer& renderer);
    void Unregister(MeshRenderer& renderer);
    void Register(Light& light);
    void Unregister(Light& light);
    void Register(Outline& outline);
    void Unregister(Outline& outline);
    // Enabled cameras, lowest depth first.
    std::vector<Camera*> SortedCameras();
    template <class Fn>
    void ForEachRenderer(Fn&& fn) { _renderers.ForEach(fn); }
    template <class Fn>
    void ForEachOutline(Fn&& fn) { _outlines.ForEach(fn); }
    // The directional light that lights the scene: the first enabled one.
    Light* mainLight();

    // ---- Settings --------------------------------------------------------------------------------
    float shadowDistance() const { return _shadowDistance; }
    void SetShadowDistance(float distance);
    Color ambientLight() const { return _ambientLight; }
    void SetAmbientLight(Color color) { _ambientLight = color; }

    // The shared mesh of a built-in shape, made on first use.
    const Mesh& Primitive(PrimitiveType type) { return _meshes.Primitive(type); }
    // The mesh a filter names (see MeshLibrary: unknown or broken meshes draw as the cube).
    const Mesh& MeshOf(const MeshFilter& filter);

    // ---- Drawing ---------------------------------------------------------------------------------
    void SetBackend(std::unique_ptr<RenderBackend> backend) { _backend = std::move(backend); }
    RenderBackend* backend() const { return _backend.get(); }
    void Render() override;
    const RenderStats& stats() const { return _stats; }
    RenderStats& MutableStats() { return _stats; }

    // With keepLastFrame on, the backend reads every finished frame back into lastFrame().
    bool keepLastFrame() const { return _keepLastFrame; }
    void SetKeepLastFrame(bool keep) { _keepLastFrame = keep; }
    const RgbImage& lastFrame() const { return _lastFrame; }
    RgbImage& MutableLastFrame() { return _lastFrame; }

    // After each camera has rendered.
    Event<Camera&> cameraRendered;
    // Raised by the drawing backend once per frame, after everything else is drawn and before the
    // frame is read back, with the drawable size: developer overlays draw here.
    Event<int, int> drawOverlay;

private:
    RegisteredList<Camera> _cameras;
    RegisteredList<MeshRenderer> _renderers;
    RegisteredList<Light> _lights;
    RegisteredList<Outline> _outlines;
    std::unique_ptr<RenderBackend> _backend;
    MeshLibrary _meshes;
    float _shadowDistance = 150.0f;
    Color _ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
    RenderStats _stats;
    bool _keepLastFrame = false;
    RgbImage _lastFrame;
};

}  // namespace Engine
