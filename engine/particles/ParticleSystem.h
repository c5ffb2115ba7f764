// ParticleSystem: the simulation of one particle effect: emission over time, over distance and in
// bursts from a shape, particles that age, fall and die, and the playback state (playing,
// emitting, paused, stopped). Drawing is a renderer's job: it reads particles() (or GetParticles)
// and maps their simulation space with SimulationSpaceToWorld().
//
// The system advances once per frame in the engine's effects phase while its component is enabled
// on an active object, by the frame's game time (unscaled time with main().useUnscaledTime),
// times main().simulationSpeed. Enabling it plays it when main().playOnAwake is set; disabling it
// stops it and removes its particles. The calls that take `withChildren` act on the particle
// systems of active child objects too.
//
//   ParticleSystem* fx = go->AddComponent<ParticleSystem>();
//   fx->emission().bursts.push_back({0.f, 20.f});
//   fx->Play();
#pragma once

#include <span>
#include <vector>

#include "engine/core/RegisteredList.h"
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleColorOverLifetimeModule.h"
#include "engine/particles/ParticleEmissionModule.h"
#include "engine/particles/ParticleMainModule.h"
#include "engine/particles/ParticleShapeModule.h"
#include "engine/particles/ParticleSizeOverLifetimeModule.h"
#include "engine/particles/ParticleSystemStopBehavior.h"
#include "engine/particles/ParticleTextureSheetAnimationModule.h"

namespace Engine {

class ParticleSystem : public Component {
public:
    // ---- Settings --------------------------------------------------------------------------------
    ParticleMainModule& main() { return _main; }
    const ParticleMainModule& main() const { return _main; }
    ParticleEmissionModule& emission() { return _emission; }
    const ParticleEmissionModule& emission() const { return _emission; }
    ParticleShapeModule& shape() { return _shape; }
    const ParticleShapeModule& shape() const { return _shape; }
    ParticleSizeOverLifetimeModule& sizeOverLifetime() { return _sizeOverLifetime; }
    const ParticleSizeOverLifetimeModule& sizeOverLifetime() const { return _sizeOverLifetime; }
    ParticleColorOverLifetimeModule& colorOverLifetime() { return _colorOverLifetime; }
    const ParticleColorOverLifetimeModule& colorOverLifetime() const { return _colorOverLifetime; }
    ParticleTextureSheetAnimationModule& textureSheetAnimation() { return _textureSheetAnimation; }
    const ParticleTextureSheetAnimationModule& textureSheetAnimation() const { return _textureSheetAnimation; }

    // ---- Playback --------------------------------------------------------------------------------
    // Starts from the beginning of the cycle, resumes a paused system, or restarts the emission of
    // one that is stopping; a system that is playing keeps playing.
    void Play(bool withChildren = true);
    // Ends the emission; the live particles finish their lives, or vanish with StopEmittingAndClear.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes the system where it is until Play.
    void Pause(bool withChildren = true);
    // Removes the live particles; the playback state stays.
    void Clear(bool withChildren = true);
    // Runs the simulation `seconds` ahead at once (from the start with `restart`), then pauses it;
    // Play goes on from there. With fixedTimeStep the time is taken in fixed-step slices.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    // Emits `count` particles now, whatever the playback state.
    void Emit(int count);

    // Playing and not paused; stays true after Stop while particles are alive.
    bool isPlaying() const { return _playing && !_paused; }
    bool isEmitting() const { return _playing && _emitting; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused; }
    // Emitting or with live particles (in children too).
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle.
    float time() const { return _time; }

    // ---- Particles -------------------------------------------------------------------------------
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Copies up to buffer.size() live particles, oldest first; returns how many.
    int GetParticles(std::span<Particle> buffer) const;
    // Maps particle positions to world space: identity for world space, the object's transform for
    // local space, the chosen transform's for a custom space (identity without one).
    Matrix4x4 SimulationSpaceToWorld() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("main", _main);
        a.Field("emission", _emission);
        a.Field("shape", _shape);
        a.Field("sizeOverLifetime", _sizeOverLifetime);
        a.Field("colorOverLifetime", _colorOverLifetime);
        a.Field("textureSheetAnimation", _textureSheetAnimation);
    }

private:
    friend class RegisteredList<ParticleSystem>;
    friend class ParticleModule;

    template <class Fn>
    void ForEachSystem(bool withChildren, Fn&& fn);
    // One frame of the effects phase.
    void Advance(float gameDelta);
    void Begin();
    void Reset();
    void Step(float dt);
    void Age(float dt);
    void EmitOverTime(float dt);
    void EmitOverDistance(const Vector3& from, const Vector3& to, float dt);
    void EmitBursts(float from, float to, float sliceEnd);
    // A new particle `age` seconds old, from an emitter at `emitterWorld` (world space).
    void Spawn(const Vector3& emitterWorld, float age);
    Vector3 Gravity() const;
    void Refresh(Particle& p) const;
    void Finish();
    void ApplyStopAction();
    float cycleFraction() const;

    ParticleMainModule _main;
    ParticleEmissionModule _emission;
    ParticleShapeModule _shape;
    ParticleSizeOverLifetimeModule _sizeOverLifetime;
    ParticleColorOverLifetimeModule _colorOverLifetime;
    ParticleTextureSheetAnimationModule _textureSheetAnimation;

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    bool _paused = false;
    bool _stopActionPending = false;
    float _time = 0;
    float _delay = 0;
    double _rateCarry = 0;
    double _distanceCarry = 0;
    Vector3 _lastEmitterPosition;
    int _moduleSlot = -1;
};

}  // namespace Engine
