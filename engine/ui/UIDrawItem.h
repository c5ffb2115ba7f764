// UIDrawItem: one thing the 2D renderer draws for a canvas: a quad given by its world corners
// (lower-left, upper-left, upper-right, lower-right; screen pixels on an overlay canvas), its colour
// with every alpha applied, and the clipping rectangle of the masks above it.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/ImageType.h"

namespace Engine {

class Canvas;
class Graphic;

struct UIDrawItem {
    std::array<Vector3, 4> corners;
    Color color;
    Ref<Canvas> canvas;
    Ref<Graphic> graphic;  // the source, for sprite, fill and text details
    bool clipped = false;
    Rect clipRect;         // in the canvas's world space, when clipped
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
};

}  // namespace Engine
