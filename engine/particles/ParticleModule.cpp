/*
 * Keeps the registered particle systems and trails and advances them, systems before trails.
 */
#include "engine/particles/ParticleModule.h"

#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

namespace Engine {

ParticleModule* ParticleModule::Find() {
    // Without a current runtime the result is null, so callers such as ParticleSystem::OnDisable
    // test it.
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindModule<ParticleModule>() : nullptr;
}

void ParticleModule::Register(ParticleSystem& system) { _systems.Add(system); }
void ParticleModule::Unregister(ParticleSystem& system) { _systems.Remove(system); }
void ParticleModule::Register(TrailRenderer& trail) { _trails.Add(trail); }
void ParticleModule::Unregister(TrailRenderer& trail) { _trails.Remove(trail); }

void ParticleModule::Advance(float dt) {
    // A system's stop action may deactivate its object here, which can lead to Unregister while
    // this list is being walked.
    _systems.ForEach([dt](ParticleSystem& system) { system.Advance(dt); });
    _trails.ForEach([dt](TrailRenderer& trail) { trail.Advance(dt); });
}

}  // namespace Engine
