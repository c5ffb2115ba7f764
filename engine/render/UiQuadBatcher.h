// UiQuadBatcher: turns the UI module's draw list into triangles and draw calls for the 2D layer.
// Overlay canvases come first (screen pixels, drawn last in the frame, over everything), then
// world-space canvases (world units, drawn with each camera). The list's order is kept; a new
// batch starts only where the sprite texture or the canvas kind/layer changes. Plain quads and
// text sample no sprite, so they join whatever batch is open: a screen of panels, labels and one
// sprite sheet is a handful of draw calls. Clipping travels with each vertex (RectMask2D
// rectangles do not split batches); filled images are cut into the shape their fill shows. Items
// with their own texture coordinates (UIDrawItem::uvs) are quads of their own texture, so the
// particles of one effect batch like the images of one sprite.
//
//   UiQuadBatcher batcher(atlas);
//   batcher.Build(ui.BuildDrawList());
//   for (const UiBatch& b : batcher.batches()) draw batcher.vertices()[b.firstVertex ..]
//
// Needs no GL.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/UiBatch.h"
#include "engine/render/UiVertex.h"
#include "engine/ui/UIDrawItem.h"

namespace Engine {

class GlyphAtlas;
class Image;
class Text;

class UiQuadBatcher {
public:
    // World-space text is baked at this many pixels per font-size unit (it is seen at any
    // distance, so a little over screen size keeps it sharp up close).
    static constexpr float WORLD_TEXT_PIXELS_PER_UNIT = 2.0f;

    explicit UiQuadBatcher(GlyphAtlas& atlas) : _atlas(atlas) {}

    void Build(const std::vector<UIDrawItem>& items);
    const std::vector<UiVertex>& vertices() const { return _vertices; }
    const std::vector<UiBatch>& batches() const { return _batches; }

    // The part of the unit square (u right, v up) a filled image shows, as a triangle list.
    static std::vector<Vector2> FillShape(ImageType type, FillMethod method, float amount, int origin, bool clockwise);

private:
    struct Clip {
        float xMin, yMin, xMax, yMax;
    };

    void BuildPass(const std::vector<UIDrawItem>& items, bool worldSpace);
    void AddImage(const UIDrawItem& item, const Image* image, const Clip& clip, bool worldSpace, int layer);
    void AddText(const UIDrawItem& item, const Text& text, const Clip& clip, bool worldSpace, int layer);
    void AddTexturedQuad(const UIDrawItem& item, const std::array<Vector2, 4>& uvs, const Clip& clip, bool worldSpace, int layer);
    // Where the next triangles go: the open batch when it can take `texture`, else a new one.
    void Open(const Ref<Sprite>& texture, bool worldSpace, int layer);
    void Push(Vector3 position, Vector2 uv, const Color& color, const Clip& clip, float mode);
    // Two triangles over a quad given lower-left, upper-left, upper-right, lower-right, with the
    // texture coordinates of those corners.
    void PushQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs, const Color& color, const Clip& clip,
                  float mode);
    // The same over a rectangle of the texture; uvMin is its top-left corner (GL's v runs down the image).
    void PushQuad(const std::array<Vector3, 4>& corners, Vector2 uvMin, Vector2 uvMax, const Color& color, const Clip& clip, float mode);

    GlyphAtlas& _atlas;
    std::vector<UiVertex> _vertices;
    std::vector<UiBatch> _batches;
};

}  // namespace Engine
