/*
 * Picks a colour by mode, with time moving along gradients and lerpFactor choosing between the two
 * ends.
 */
#include "engine/particles/MinMaxGradient.h"

namespace Engine {

Color MinMaxGradient::Evaluate(float time, float lerpFactor) const {
    switch (mode) {
        case ParticleSystemGradientMode::Color:
            return color;
        case ParticleSystemGradientMode::TwoColors:
            return Color::LerpUnclamped(colorMin, color, lerpFactor);
        case ParticleSystemGradientMode::Gradient:
            return gradient.Evaluate(time);
        case ParticleSystemGradientMode::TwoGradients:
            return Color::LerpUnclamped(gradientMin.Evaluate(time), gradient.Evaluate(time), lerpFactor);
        case ParticleSystemGradientMode::RandomColor:
            // Here the drawn factor is the position in the gradient and time is ignored, so a
            // fixed factor gives a fixed colour.
            return gradient.Evaluate(lerpFactor);
    }
    return color;
}

}  // namespace Engine
