// One animated property of a clip: the object at `path` below the animated object ("" for the
// object itself) and the property's curves.
//   "position", "rotation" (local Euler angles), "scale": curves "x", "y", "z" (each optional; an
//       axis without a curve keeps its value), or "curve" for all three axes;
//   "active": "curve", the object is active while the value is at least 0.5;
//   any other name: a property of the object's AnimatedPropertyTarget components (only of the
//       registered type `component` when set): "curve" for the property itself ("alpha"), "x" …
//       "z" and "r" … "a" for its channels ("color" with "r", "g", "b", "a").
//   {"path": "Panel", "property": "alpha", "curve": [[0, 0, 2, 2], [0.5, 1, 2, 2]]}
#pragma once

#include <string>

#include "engine/serialize/AnimationCurve.h"

namespace Engine {

struct AnimationClipBinding {
    std::string path;
    std::string component;
    std::string property;
    AnimationCurve curve;
    AnimationCurve x, y, z;
    AnimationCurve r, g, b, a;

    template <class A>
    void Serialize(A& ar) {
        ar.Field("path", path);
        ar.Field("component", component);
        ar.Field("property", property);
        ar.Field("curve", curve);
        ar.Field("x", x);
        ar.Field("y", y);
        ar.Field("z", z);
        ar.Field("r", r);
        ar.Field("g", g);
        ar.Field("b", b);
        ar.Field("a", a);
    }
};

}  // namespace Engine
