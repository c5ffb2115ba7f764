/*
 * Evaluates a gradient by sampling its colour keys and its alpha keys independently with one
 * shared lookup, then joining both results into one colour.
 */
#include "engine/particles/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

// Keys may come in any order from content; the lookup walks them by time.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    const Key* before = nullptr;
    const Key* after = nullptr;
    // One pass finds the nearest key on each side of time, so the list needs no sorting; among
    // equal times at or before it, the last listed wins.
    for (const Key& k : keys) {
        if (k.time <= time && (!before || k.time >= before->time)) before = &k;
        if (k.time > time && (!after || k.time < after->time)) after = &k;
    }
    if (!before) return get(*after);
    if (!after || before->time == time) return get(*before);
    if (mode == GradientMode::Fixed) return get(*after);
    // Keys at 0.2 and 0.6 sampled at 0.3 give t = 0.25.
    const float t = (time - before->time) / (after->time - before->time);
    return get(*before) + (get(*after) - get(*before)) * t;
}

}  // namespace

Gradient Gradient::Between(const Color& from, const Color& to) {
    return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

Color Gradient::Evaluate(float time) const {
    const Color rgb = Sample(colorKeys, time, mode, Color::white(), [](const GradientColorKey& k) { return k.color; });
    const float alpha = Sample(alphaKeys, time, mode, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
    return Color(rgb.r, rgb.g, rgb.b, alpha);
}

}  // namespace Engine
