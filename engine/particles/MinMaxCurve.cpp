/*
 * Resolves a setting to a number according to its mode, and reads or writes the one field that
 * acts as its multiplier in that mode.
 */
#include "engine/particles/MinMaxCurve.h"

#include "engine/math/Mathf.h"

namespace Engine {

float MinMaxCurve::Evaluate(float time, float lerpFactor) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constant;
        case ParticleSystemCurveMode::TwoConstants:
            // With constantMin 0.5, constant 1 and factor 0.25 this gives 0.625; the default
            // factor of 1 gives the upper constant.
            return Mathf::LerpUnclamped(constantMin, constant, lerpFactor);
        case ParticleSystemCurveMode::Curve:
            return curve.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves:
            return Mathf::LerpUnclamped(curveMin.Evaluate(time), curve.Evaluate(time), lerpFactor) * curveMultiplier;
    }
    return constant;
}

float MinMaxCurve::multiplier() const {
    return mode == ParticleSystemCurveMode::Constant || mode == ParticleSystemCurveMode::TwoConstants ? constant
                                                                                                      : curveMultiplier;
}

// Between two constants only the upper one changes; constantMin keeps its value.
void MinMaxCurve::SetMultiplier(float value) {
    if (mode == ParticleSystemCurveMode::Constant || mode == ParticleSystemCurveMode::TwoConstants)
        constant = value;
    else
        curveMultiplier = value;
}

}  // namespace Engine
