// Gradient: colour over a 0..1 range from colour keys and, separately, alpha keys. Before the
// first key and after the last the end keys hold; a gradient without keys is opaque white.
// Content: {"colorKeys": [{"color": "#FF0000", "time": 0}, ...], "alphaKeys": [{"alpha": 1,
// "time": 0}, ...], "mode": "Blend"}.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/particles/GradientAlphaKey.h"
#include "engine/particles/GradientColorKey.h"
#include "engine/particles/GradientMode.h"

namespace Engine {

struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
        : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)) {}
    // A blend from one colour to another, alpha included.
    static Gradient Between(const Color& from, const Color& to);

    Color Evaluate(float time) const;

    template <class A>
    void Serialize(A& a) {
        a.Field("colorKeys", colorKeys);
        a.Field("alphaKeys", alphaKeys);
        a.Field("mode", mode);
    }
};

}  // namespace Engine
