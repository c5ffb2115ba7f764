// Particle: one live particle as the simulation keeps it and a renderer draws it. Positions and
// velocities are in the system's simulation space (ParticleSystem::SimulationSpaceToWorld);
// rotation is in degrees about the view axis. size, color and sheetFrame are the current values
// (start values shaped by the over-lifetime settings), refreshed at every simulation step.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float rotation = 0;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    Color startColor = Color::white();
    // Drawn at birth: where this particle falls between the two ends of random settings.
    float randomValue = 0;

    float size = 1;
    Color color = Color::white();
    int sheetFrame = 0;

    // 0 at birth, 1 at death.
    float normalizedAge() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

}  // namespace Engine
