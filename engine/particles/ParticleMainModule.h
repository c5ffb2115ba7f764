// ParticleMainModule: the main settings of a ParticleSystem. Start values are drawn for each new
// particle at the system's current point of its cycle (time ÷ duration). Rotations are in degrees;
// gravityModifier scales the engine's gravity (0, -9.81, 0).
#pragma once

#include "engine/core/Ref.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/particles/MinMaxGradient.h"
#include "engine/particles/ParticleSystemScalingMode.h"
#include "engine/particles/ParticleSystemSimulationSpace.h"
#include "engine/particles/ParticleSystemStopAction.h"

namespace Engine {

class Transform;

struct ParticleMainModule {
    // Cycle length in seconds; the simulation uses 0.05 in place of anything shorter.
    float duration = 5;
    bool loop = true;
    // Drawn once when a run begins, with negatives taken as 0; later loops of the same run do not
    // wait again.
    MinMaxCurve startDelay = 0.f;
    // A draw of 0 or less produces no particle.
    MinMaxCurve startLifetime = 5.f;
    MinMaxCurve startSpeed = 5.f;
    MinMaxCurve startSize = 1.f;
    MinMaxCurve startRotation = 0.f;
    MinMaxGradient startColor;
    float gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    // Has an effect only in Custom space; while it is null the system behaves as in World space.
    Ref<Transform> customSimulationSpace;
    // Scales the frame delta in ParticleSystem::Advance; the seconds passed to Simulate are not
    // scaled by it.
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    // Chooses which emitter scale is applied to spawn offsets in World and Custom space; spawning
    // in Local space does not consult it.
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    bool playOnAwake = true;
    // Checked at each spawn, so lowering it leaves existing particles to live out their time.
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    template <class A>
    void Serialize(A& a) {
        a.Field("duration", duration);
        a.Field("loop", loop);
        a.Field("startDelay", startDelay);
        a.Field("startLifetime", startLifetime);
        a.Field("startSpeed", startSpeed);
        a.Field("startSize", startSize);
        a.Field("startRotation", startRotation);
        a.Field("startColor", startColor);
        a.Field("gravityModifier", gravityModifier);
        a.Field("simulationSpace", simulationSpace);
        a.Field("customSimulationSpace", customSimulationSpace);
        a.Field("simulationSpeed", simulationSpeed);
        a.Field("useUnscaledTime", useUnscaledTime);
        a.Field("scalingMode", scalingMode);
        a.Field("playOnAwake", playOnAwake);
        a.Field("maxParticles", maxParticles);
        a.Field("stopAction", stopAction);
    }
};

}  // namespace Engine
