// RenderBackend: what draws the cameras of a RenderModule. Headless has none (cameras still
// "render": their notifications fire); the desktop window installs the GL backend.
#pragma once

namespace Engine {

class Camera;
class RenderModule;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame(RenderModule& /*module*/) {}
    virtual void DrawCamera(Camera& camera, RenderModule& module) = 0;
    virtual void EndFrame(RenderModule& /*module*/) {}
};

}  // namespace Engine
