// MinMaxGradient: a particle colour setting: one colour, a gradient over a 0..1 time, a random
// blend of two colours or two gradients, or a random point of one gradient (the random part is a
// factor in 0..1 the caller draws).
// Content: {"mode": "TwoColors", "colorMin": "#FFFFFF", "color": "#FF8000"}.
#pragma once

#include "engine/math/Color.h"
#include "engine/particles/Gradient.h"
#include "engine/particles/ParticleSystemGradientMode.h"

namespace Engine {

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white();
    Color color = Color::white();  // the upper colour between two
    Gradient gradientMin;
    Gradient gradient;  // the upper gradient between two

    MinMaxGradient() = default;
    // Implicit, so that a plain colour can be given wherever a setting takes a gradient.
    MinMaxGradient(const Color& c) : color(c) {}
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), color(max) {}
    MinMaxGradient(Gradient g) : mode(ParticleSystemGradientMode::Gradient), gradient(std::move(g)) {}

    Color Evaluate(float time, float lerpFactor = 1) const;

    template <class A>
    void Serialize(A& a) {
        a.Field("mode", mode);
        a.Field("colorMin", colorMin);
        a.Field("color", color);
        a.Field("gradientMin", gradientMin);
        a.Field("gradient", gradient);
    }
};

}  // namespace Engine
