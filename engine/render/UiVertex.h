// UiVertex: one vertex of the 2D layer: its position (screen pixels for overlay canvases, world
// units for world-space canvases), texture coordinate, colour with every alpha applied, the
// clipping rectangle it is cut to (xMin, yMin, xMax, yMax in the canvas's plane) and what it
// samples (UiVertex::COLOR, SPRITE or GLYPH).
#pragma once

namespace Engine {

struct UiVertex {
    static constexpr float COLOR = 0;   // the colour alone
    static constexpr float SPRITE = 1;  // colour × the batch's sprite texture
    static constexpr float GLYPH = 2;   // colour, alpha × the glyph atlas's coverage

    float x = 0, y = 0, z = 0;
    float u = 0, v = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float clipXMin = 0, clipYMin = 0, clipXMax = 0, clipYMax = 0;
    float mode = COLOR;
};

}  // namespace Engine
