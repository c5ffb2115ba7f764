// UIDrawItem: one thing the 2D renderer draws for a canvas: a quad given by its world corners
// (lower-left, upper-left, upper-right, lower-right; screen pixels on an overlay canvas), its colour
// with every alpha applied, and the clipping rectangle of the masks above it. What the quad shows
// comes from its graphic (an image's sprite and fill, a text's glyphs) unless the item brings its
// own texture coordinates: then it is a quad of its own texture, whatever the graphic (each
// particle of a UI particle effect, with its texture-sheet frame).
#pragma once

#include <array>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/ImageType.h"

namespace Engine {

class Canvas;
class Graphic;
class Sprite;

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
    // Texture coordinates at the corners, in their order: u to the right and v up from the
    // texture's lower-left corner.
    std::optional<std::array<Vector2, 4>> uvs;
    Ref<Sprite> texture;  // with uvs; none draws the colour alone
};

}  // namespace Engine
