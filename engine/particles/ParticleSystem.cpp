/*
 * Simulates one particle system: it emits particles over time, over distance and in bursts, ages
 * them, and ends the run when nothing is left. Advance drives Step, which ages the live particles
 * and then emits new ones through Spawn, giving each the age it has reached by the end of the
 * step. _playing covers the whole run, _emitting only the part that produces particles. Finish
 * ends a run and marks a stop action as pending; Advance carries it out.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleModule.h"

namespace Engine {

namespace {

constexpr float kGravity = -9.81f;
// A cycle shorter than this would make the emission loop spin on rounding noise.
constexpr float kMinDuration = 0.05f;

// How many of the whole-number marks in (before, after] a counter passed, and where the first
// one that is kept lies when at most `room` may be kept (the latest ones win).
struct Crossings {
    long long first = 0;
    long long count = 0;
};

// For before 0.4, after 3.2 and room 2, the marks are 1, 2 and 3; count is cut to 2 and first
// becomes 2, so the oldest mark is dropped. A negative room, as when maxParticles is lowered below
// the live count, is taken as 0.
Crossings CountCrossings(double before, double after, long long room) {
    Crossings c;
    const long long lo = static_cast<long long>(std::floor(before));
    const long long hi = static_cast<long long>(std::floor(after));
    c.count = std::clamp(hi - lo, 0LL, std::max(room, 0LL));
    c.first = hi - c.count + 1;
    return c;
}

}  // namespace

template <class Fn>
void ParticleSystem::ForEachSystem(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // Inactive objects are fetched too, so that this system is handled even when its own object is
    // inactive; other inactive ones are skipped below.
    std::vector<ParticleSystem*> systems;
    gameObject().GetComponentsInChildren(systems, true);
    for (ParticleSystem* system : systems)
        if (system == this || system->gameObject().activeInHierarchy()) fn(*system);
}

// ---- Playback ------------------------------------------------------------------------------------

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        s._paused = false;
        // A system that is still emitting is only unpaused. One that has stopped emitting but has
        // live particles begins a new run and keeps them, since Begin does not clear them.
        if (!s._playing || !s._emitting) s.Begin();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEachSystem(withChildren, [stopBehavior](ParticleSystem& s) {
        // Clearing comes first so that the emptiness check below can finish the run at once.
        // Otherwise the remaining particles live on, and Step finishes the run when the last one
        // dies.
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) s._particles.clear();
        if (!s._playing) return;
        s._emitting = false;
        s._paused = false;
        s._time = 0;
        if (s._particles.empty()) s.Finish();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        if (s._playing) s._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        s._particles.clear();
        if (s._playing && !s._emitting) s.Finish();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    const float fixedStep = Time::fixedDeltaTime();
    ForEachSystem(withChildren, [seconds, restart, fixedTimeStep, fixedStep](ParticleSystem& s) {
        if (restart) {
            s._particles.clear();
            s.Begin();
        } else if (!s._playing) {
            s.Begin();
        }
        s._paused = false;
        float remaining = std::max(seconds, 0.f);
        // With a fixed step of 0.02, simulating 0.05 seconds takes steps of 0.02, 0.02 and 0.01;
        // otherwise one step covers the whole time.
        const float slice = fixedTimeStep && fixedStep > 0 ? fixedStep : remaining;
        while (remaining > 0) {
            const float step = std::min(slice, remaining);
            s.Step(step);
            remaining -= step;
        }
        // Left paused so that Advance does not move the result on by itself; a run that finished
        // during the steps is not paused.
        s._paused = s._playing;
    });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Particles emitted on an idle system need a run to age them. It is marked as playing but not
    // emitting, so Step finishes it once they have died.
    if (!_playing) {
        _playing = true;
        _emitting = false;
        _stopActionPending = false;
        _lastEmitterPosition = transform().position();
    }
    const Vector3 emitter = transform().position();
    for (int i = 0; i < count; ++i) Spawn(emitter, 0);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) { return (s._playing && s._emitting) || !s._particles.empty(); };
    if (!withChildren) return alive(*this);
    std::vector<ParticleSystem*> systems;
    gameObject().GetComponentsInChildren(systems, true);
    for (const ParticleSystem* system : systems)
        if ((system == this || system->gameObject().activeInHierarchy()) && alive(*system)) return true;
    return false;
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const size_t count = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

// Spawn and Gravity follow the same mapping, including Custom without a transform meaning World.
// All three must agree, or particles would be placed or pulled in the wrong frame.
Matrix4x4 ParticleSystem::SimulationSpaceToWorld() const {
    switch (_main.simulationSpace) {
        case ParticleSystemSimulationSpace::Local:
            return transform().localToWorldMatrix();
        case ParticleSystemSimulationSpace::World:
            return Matrix4x4::identity();
        case ParticleSystemSimulationSpace::Custom:
            return _main.customSimulationSpace ? _main.customSimulationSpace->localToWorldMatrix()
                                               : Matrix4x4::identity();
    }
    return Matrix4x4::identity();
}

// ---- Lifecycle -----------------------------------------------------------------------------------

void ParticleSystem::OnEnable() {
    if (ParticleModule* module = ParticleModule::Find()) module->Register(*this);
    // Children are left out because each system starts itself from its own OnEnable.
    if (_main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (ParticleModule* module = ParticleModule::Find()) module->Unregister(*this);
    // Reset rather than Finish, so that disabling the component does not leave a stop action
    // pending.
    Reset();
}

void ParticleSystem::Begin() {
    _playing = true;
    _emitting = true;
    _stopActionPending = false;
    _time = 0;
    _delay = std::max(_main.startDelay.Evaluate(0, Random::value()), 0.f);
    _rateCarry = 0;
    _distanceCarry = 0;
    _lastEmitterPosition = transform().position();
}

void ParticleSystem::Reset() {
    _particles.clear();
    _playing = false;
    _emitting = false;
    _paused = false;
    _stopActionPending = false;
    _time = 0;
    _delay = 0;
}

void ParticleSystem::Finish() {
    _playing = false;
    _emitting = false;
    _paused = false;
    _time = 0;
    _stopActionPending = _main.stopAction != ParticleSystemStopAction::None;
}

void ParticleSystem::ApplyStopAction() {
    switch (_main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(&gameObject());
            break;
    }
}

// ---- Simulation ----------------------------------------------------------------------------------

void ParticleSystem::Advance(float gameDelta) {
    // A stop requested by a call waits for this phase, so that the object is never switched off or
    // destroyed from inside its owner's call.
    if (!_stopActionPending) {
        if (!_playing || _paused) return;
        Step((_main.useUnscaledTime ? Time::unscaledDeltaTime() : gameDelta) * _main.simulationSpeed);
    }
    // Tested again because Step may have just finished the run, in which case the action follows
    // in the same call. The flag is cleared first so that one finish leads to one action.
    if (_stopActionPending) {
        _stopActionPending = false;
        ApplyStopAction();
    }
}

float ParticleSystem::cycleFraction() const { return _time / std::max(_main.duration, kMinDuration); }

void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    const Vector3 emitter = transform().position();
    // Ageing precedes emission: new particles come out of Spawn already moved to the end of the
    // step, and ageing them here as well would count that time twice.
    Age(dt);
    float emitTime = dt;
    if (_delay > 0) {
        // A delay of 0.2 within a step of 0.5 leaves 0.3 seconds of emission, so the start is not
        // pushed to the next step.
        const float wait = std::min(_delay, dt);
        _delay -= wait;
        emitTime -= wait;
    }
    if (_emitting && emitTime > 0) {
        // Distance goes before time because it uses the cycle position at the start of the step,
        // while EmitOverTime moves _time on and may end emission.
        if (_emission.enabled) EmitOverDistance(_lastEmitterPosition, emitter, emitTime);
        // Runs even with emission disabled, since it also advances the cycle clock and ends a
        // non-looping run.
        EmitOverTime(emitTime);
    }
    _lastEmitterPosition = emitter;
    if (_playing && !_emitting && _particles.empty()) Finish();
}

void ParticleSystem::Age(float dt) {
    if (_particles.empty()) return;
    const Vector3 fall = Gravity() * dt;
    size_t kept = 0;
    for (Particle& p : _particles) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        p.velocity += fall;
        p.position += p.velocity * dt;
        Refresh(p);
        // Survivors are compacted in place: the write slot never passes the slot being read, so
        // nothing unread is overwritten and their order is kept.
        _particles[kept++] = p;
    }
    _particles.resize(kept);
}

void ParticleSystem::EmitOverTime(float dt) {
    const float duration = std::max(_main.duration, kMinDuration);
    const Vector3 emitter = transform().position();
    float remaining = dt;
    // Splits the step at cycle ends. With duration 5, _time 4.9 and dt 0.3, the first slice is 0.1
    // and completes the cycle; a looping system spends the other 0.2 in the next cycle, a
    // non-looping one stops emitting.
    while (remaining > 0 && _emitting) {
        // Covers a duration shortened during the run, which would otherwise give a negative slice.
        _time = std::min(_time, duration);
        const float from = _time;
        const float slice = std::min(remaining, duration - from);
        const float to = from + slice;
        remaining -= slice;
        if (_emission.enabled && slice > 0) {
            // Each particle is born when the running count passes a whole number, and has aged
            // from then to the end of the step.
            const double rate = std::max(_emission.rateOverTime.Evaluate(from / duration, Random::value()), 0.f);
            const double before = _rateCarry, after = before + rate * slice;
            // At rate 10 with no carry, a 0.25 slice runs the count to 2.5: births lie 0.1 and 0.2
            // into the slice, and 0.5 is carried over. A rate of 0 yields no crossings, so the
            // division below is not reached.
            const Crossings born = CountCrossings(before, after, _main.maxParticles - particleCount());
            for (long long k = born.first; k < born.first + born.count; ++k) {
                const double at = from + (static_cast<double>(k) - before) / rate;
                Spawn(emitter, static_cast<float>(to - at) + remaining);
            }
            // Only the fraction is kept, even when births were dropped for lack of room, so a full
            // system does not save up births for later.
            _rateCarry = after - std::floor(after);
            EmitBursts(from, to, remaining);
        }
        _time = to;
        if (_time >= duration) {
            if (_main.loop) {
                _time = 0;
            } else {
                _time = duration;
                _emitting = false;
            }
        }
    }
}

void ParticleSystem::EmitBursts(float from, float to, float tail) {
    const float duration = std::max(_main.duration, kMinDuration);
    const Vector3 emitter = transform().position();
    for (const ParticleBurst& burst : _emission.bursts) {
        const float interval = std::max(burst.repeatInterval, 0.0001f);
        const long long cycles = burst.cycleCount <= 0 ? std::numeric_limits<long long>::max() : burst.cycleCount;
        // Finds the first repeat not before from: a burst at 0.5 repeating every 0.25, with from
        // 0.9, gives ceil(1.6) = 2, which falls at 1.0.
        long long k = from <= burst.time ? 0 : static_cast<long long>(std::ceil((from - burst.time) / interval));
        for (; k < cycles; ++k) {
            const float at = burst.time + static_cast<float>(k) * interval;
            // The window includes from and excludes to, so a burst on the border between two
            // slices does not fire in both.
            if (at >= to) break;
            if (at < from) continue;
            if (burst.probability < 1 && Random::value() >= burst.probability) continue;
            const int count =
                static_cast<int>(std::lround(std::max(burst.count.Evaluate(at / duration, Random::value()), 0.f)));
            for (int i = 0; i < count && particleCount() < _main.maxParticles; ++i) Spawn(emitter, (to - at) + tail);
        }
    }
}

void ParticleSystem::EmitOverDistance(const Vector3& from, const Vector3& to, float dt) {
    const double rate = std::max(_emission.rateOverDistance.Evaluate(cycleFraction(), Random::value()), 0.f);
    const double moved = static_cast<double>(Vector3::Distance(from, to));
    if (rate <= 0 || moved <= 0) return;
    // Particles are laid along the way the emitter went, the older ones further back.
    const double before = _distanceCarry, after = before + rate * moved;
    // At rate 2 over 1.25 units with no carry, the count reaches 2.5: particles lie at 0.4 and 0.8
    // of the way, with ages of 0.6 and 0.2 of dt.
    const Crossings born = CountCrossings(before, after, _main.maxParticles - particleCount());
    for (long long k = born.first; k < born.first + born.count; ++k) {
        const double f = (static_cast<double>(k) - before) / (rate * moved);
        Spawn(Vector3::LerpUnclamped(from, to, static_cast<float>(f)), dt * static_cast<float>(1 - f));
    }
    _distanceCarry = after - std::floor(after);
}

void ParticleSystem::Spawn(const Vector3& emitterWorld, float age) {
    if (particleCount() >= _main.maxParticles) return;
    const float fraction = cycleFraction();
    Particle p;
    // Kept for life, unlike the separate draws for the start values below, so that Refresh stays
    // at the same point between two curves or gradients.
    p.randomValue = Random::value();
    p.startLifetime = _main.startLifetime.Evaluate(fraction, Random::value());
    if (p.startLifetime <= 0 || age >= p.startLifetime) return;
    p.remainingLifetime = p.startLifetime;
    p.startSize = _main.startSize.Evaluate(fraction, Random::value());
    p.rotation = _main.startRotation.Evaluate(fraction, Random::value());
    p.startColor = _main.startColor.Evaluate(fraction, Random::value());
    const float speed = _main.startSpeed.Evaluate(fraction, Random::value());

    // The shape, in the emitter's local space.
    Vector3 local = Vector3::zero();
    Vector3 direction = Vector3::forward();
    if (_shape.enabled) {
        const float radius = std::max(_shape.radius, 0.f);
        const float reach = Mathf::Lerp(1 - Mathf::Clamp01(_shape.radiusThickness), 1, Random::value());
        switch (_shape.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere:
                direction = Random::onUnitSphere();
                if (_shape.shapeType == ParticleSystemShapeType::Hemisphere) direction.z = std::abs(direction.z);
                local = direction * (radius * reach);
                break;
            case ParticleSystemShapeType::Circle: {
                const float a = Random::Range(0.f, 2 * Mathf::PI);
                direction = Vector3(std::cos(a), std::sin(a), 0);
                local = direction * (radius * reach);
                break;
            }
            case ParticleSystemShapeType::Cone: {
                const float a = Random::Range(0.f, 2 * Mathf::PI);
                const Vector3 out(std::cos(a), std::sin(a), 0);
                const float spread = std::sqrt(reach);  // even over the disc's area
                // Position and tilt share one factor: at reach 0.25 it is 0.5, so a 25 degree cone
                // gives half the radius and 12.5 degrees, and directions fan out towards the rim.
                const float tilt = std::clamp(_shape.angle, 0.f, 89.9f) * Mathf::Deg2Rad * spread;
                local = out * (radius * spread);
                direction = (out * std::sin(tilt) + Vector3::forward() * std::cos(tilt)).normalized();
                break;
            }
            case ParticleSystemShapeType::Box:
                local = Vector3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f));
                break;
        }
        const Quaternion turn = Quaternion::Euler(_shape.rotation);
        // Scale comes first, then rotation, then offset. The direction is turned but not scaled,
        // so the shape's scale does not change the speed.
        local = turn * Vector3::Scale(_shape.scale, local) + _shape.position;
        direction = (turn * direction).normalized();
    }

    const Transform& t = transform();
    if (_main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        p.position = t.InverseTransformPoint(emitterWorld) + local;
        p.velocity = direction * speed;
    } else {
        // In Local space SimulationSpaceToWorld applies the emitter's rotation and scale. Here it
        // does not, so they are built into the particle at birth.
        const Vector3 scale = _main.scalingMode == ParticleSystemScalingMode::Local ? t.localScale() : t.lossyScale();
        const Quaternion rotation = t.rotation();
        p.position = emitterWorld + rotation * Vector3::Scale(scale, local);
        p.velocity = rotation * direction * speed;
        const Transform* custom = _main.customSimulationSpace.get();
        if (_main.simulationSpace == ParticleSystemSimulationSpace::Custom && custom) {
            p.position = custom->InverseTransformPoint(p.position);
            p.velocity = custom->InverseTransformDirection(p.velocity);
        }
    }
    if (age > 0) {
        p.velocity += Gravity() * age;
        p.position += p.velocity * age;
        p.remainingLifetime -= age;
    }
    Refresh(p);
    _particles.push_back(p);
}

Vector3 ParticleSystem::Gravity() const {
    const Vector3 g(0, kGravity * _main.gravityModifier, 0);
    if (_main.gravityModifier == 0) return Vector3::zero();
    switch (_main.simulationSpace) {
        case ParticleSystemSimulationSpace::Local:
            return transform().InverseTransformDirection(g);
        case ParticleSystemSimulationSpace::World:
            return g;
        case ParticleSystemSimulationSpace::Custom:
            return _main.customSimulationSpace ? _main.customSimulationSpace->InverseTransformDirection(g) : g;
    }
    return g;
}

// Works from the start values rather than the current ones, so the over-lifetime factors do not
// build up from step to step.
void ParticleSystem::Refresh(Particle& p) const {
    const float age = p.normalizedAge();
    p.size = p.startSize * (_sizeOverLifetime.enabled ? _sizeOverLifetime.size.Evaluate(age, p.randomValue) : 1.f);
    p.color = _colorOverLifetime.enabled ? p.startColor * _colorOverLifetime.color.Evaluate(age, p.randomValue)
                                         : p.startColor;
    p.sheetFrame = _textureSheetAnimation.enabled ? _textureSheetAnimation.FrameAt(age, p.randomValue) : 0;
}

}  // namespace Engine
