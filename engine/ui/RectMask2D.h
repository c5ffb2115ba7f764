// RectMask2D: clips the maskable graphics below it to its rectangle (axis-aligned in the canvas's
// world space), as scroll views need; clipped-away parts take no pointers either.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace Engine {

class RectMask2D : public Component {
public:
    // The bounding rectangle of its world corners.
    Rect worldRect() const;

    template <class A>
    void Serialize(A&) {}
};

}  // namespace Engine
