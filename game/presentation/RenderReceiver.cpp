/*
 * Forwards the render module's cameraRendered signal to OnReceiveRender between enable and
 * disable. The lambda captures this, so OnDisable must remove it; without a module nothing is
 * connected.
 */
#include "game/presentation/RenderReceiver.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"

namespace Slime::Ingame {

void RenderReceiver::OnEnable() {
    if (Engine::RenderModule* render = Engine::RenderModule::Find())
        _cameraRendered = render->cameraRendered.Add([this](Engine::Camera&) { OnReceiveRender.Invoke(); });
}

void RenderReceiver::OnDisable() {
    if (Engine::RenderModule* render = Engine::RenderModule::Find()) render->cameraRendered.Remove(_cameraRendered);
    _cameraRendered = {};
}

}  // namespace Slime::Ingame
