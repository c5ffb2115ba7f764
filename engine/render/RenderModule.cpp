/*
 * Keeps the lists of cameras, renderers, lights and outlines and runs the frame's render phase.
 * Render sorts the cameras, brackets their drawing with the backend's BeginFrame and EndFrame, and
 * raises the events of each camera after its draw. A backend is optional: without one the same
 * loop runs and the events still fire.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

namespace Engine {

RenderModule::RenderModule() = default;
RenderModule::~RenderModule() = default;

RenderModule* RenderModule::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindModule<RenderModule>() : nullptr;
}

void RenderModule::Register(Camera& camera) { _cameras.Add(camera); }
void RenderModule::Unregister(Camera& camera) { _cameras.Remove(camera); }
void RenderModule::Register(MeshRenderer& renderer) { _renderers.Add(renderer); }
void RenderModule::Unregister(MeshRenderer& renderer) { _renderers.Remove(renderer); }
void RenderModule::Register(Light& light) { _lights.Add(light); }
void RenderModule::Unregister(Light& light) { _lights.Remove(light); }
void RenderModule::Register(Outline& outline) { _outlines.Add(outline); }
void RenderModule::Unregister(Outline& outline) { _outlines.Remove(outline); }

// Equal depths keep the order of the list, because the sort is stable: depths 1, 0, 1 come out as
// the second, first and third camera.
std::vector<Camera*> RenderModule::SortedCameras() {
    std::vector<Camera*> cameras;
    cameras.reserve(_cameras.size());
    _cameras.ForEach([&cameras](Camera& camera) { cameras.push_back(&camera); });
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

Light* RenderModule::mainLight() {
    Light* found = nullptr;
    _lights.ForEach([&found](Light& light) {
        if (!found) found = &light;
    });
    return found;
}

// Negative distances are raised to 0, so -5 is stored as 0.
void RenderModule::SetShadowDistance(float distance) { _shadowDistance = std::max(0.0f, distance); }

const Mesh& RenderModule::MeshOf(const MeshFilter& filter) {
    Runtime* runtime = Runtime::TryCurrent();
    return _meshes.Find(filter.meshName(), runtime ? runtime->Assets().contentDir() : std::filesystem::path());
}

void RenderModule::Render() {
    // Cleared first, so that whatever the backend counts while drawing belongs to this frame
    // alone.
    _stats = {};
    const std::vector<Camera*> cameras = SortedCameras();
    if (_backend) _backend->BeginFrame(*this);
    for (Camera* camera : cameras) {
        const Ref<Camera> alive(camera);
        if (_backend) _backend->DrawCamera(*camera, *this);
        ++_stats.cameras;
        // Tested before each of the two events, since a handler of the first may destroy the
        // camera.
        if (alive) alive->rendered.Invoke();
        if (alive) cameraRendered.Invoke(*alive.get());
    }
    if (_backend) _backend->EndFrame(*this);
}

}  // namespace Engine
