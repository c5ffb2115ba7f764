// MinMaxCurve: a particle setting that is a constant, a curve over a 0..1 time, or a random pick
// between two constants or two curves (the pick is a lerp factor in 0..1 the caller draws).
//
// The multiplier of a setting (rateOverTimeMultiplier and the like) is the constant itself in the
// constant modes (the upper constant between two) and the curve multiplier in the curve modes, so
// setting it on a constant rate sets that rate.
// Content: {"mode": "TwoConstants", "constantMin": 0.5, "constant": 1} or {"mode": "Curve",
// "curve": [[0, 0, 0, 0], [1, 1, 0, 0]], "multiplier": 2}.
#pragma once

#include "engine/particles/ParticleSystemCurveMode.h"
#include "engine/serialize/AnimationCurve.h"

namespace Engine {

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0;
    float constant = 0;  // the upper constant between two
    AnimationCurve curveMin;
    AnimationCurve curve;  // the upper curve between two
    float curveMultiplier = 1;

    MinMaxCurve() = default;
    // Implicit, so that a plain number can be given wherever a setting takes a curve.
    MinMaxCurve(float value) : constant(value) {}
    MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constant(max) {}
    MinMaxCurve(float multiplier, AnimationCurve c)
        : mode(ParticleSystemCurveMode::Curve), curve(std::move(c)), curveMultiplier(multiplier) {}

    float Evaluate(float time, float lerpFactor = 1) const;
    float multiplier() const;
    void SetMultiplier(float value);

    template <class A>
    void Serialize(A& a) {
        a.Field("mode", mode);
        a.Field("constantMin", constantMin);
        a.Field("constant", constant);
        a.Field("curveMin", curveMin);
        a.Field("curve", curve);
        a.Field("multiplier", curveMultiplier);
    }
};

}  // namespace Engine
