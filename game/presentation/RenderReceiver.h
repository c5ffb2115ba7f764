// RenderReceiver: tells one handler each time a camera has finished drawing the scene, whether or
// not this object is in view (the engine reports rendered frames in headless runs too). Only an
// active and enabled receiver reports.
//
//   receiver->OnReceiveRender.Add([this] { PlaceMarkerOnScreen(); });
#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame {

class RenderReceiver : public Quillfern::Util::BehaviourBase {
public:
    Engine::Event<> OnReceiveRender;

    // Forgets the handler.
    void Release() { OnReceiveRender.Clear(); }

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A&) {}

private:
    Engine::Connection _cameraRendered;
};

}  // namespace Slime::Ingame
