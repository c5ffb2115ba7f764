// ParticleModule: the engine module that advances particle systems and trail renderers in the
// frame's effects phase (after Update and the frame's routines, before LateUpdate). Each
// component registers while it is enabled on an active object, so the frame never searches the
// scene.
#pragma once

#include <cstddef>

#include "engine/core/RegisteredList.h"
#include "engine/core/EngineModule.h"

namespace Engine {

class ParticleSystem;
class TrailRenderer;

class ParticleModule : public EngineModule {
public:
    // The module of the current engine instance (nullptr only when none was installed).
    static ParticleModule* Find();

    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system);
    void Register(TrailRenderer& trail);
    void Unregister(TrailRenderer& trail);

    void Advance(float dt) override;

    size_t systemCount() const { return _systems.size(); }
    size_t trailCount() const { return _trails.size(); }
    // The enabled systems and trails, for the renderer.
    template <class Fn>
    void ForEachSystem(Fn&& fn) { _systems.ForEach(fn); }
    template <class Fn>
    void ForEachTrail(Fn&& fn) { _trails.ForEach(fn); }

private:
    RegisteredList<ParticleSystem> _systems;
    RegisteredList<TrailRenderer> _trails;
};

}  // namespace Engine
