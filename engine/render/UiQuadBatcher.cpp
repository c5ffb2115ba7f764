/*
 * Turns the UI's draw items into one flat vertex list plus batches that each cover a contiguous
 * run of it. Build makes two passes over the items, and BuildPass sends each visible one to the
 * textured-quad, text or image path. Those paths work out corners and texture coordinates, call
 * Open to pick or start a batch, and then Push vertices into it; Open must come first, since Push
 * counts into the last batch. A mode stored in each vertex tells sprite, glyph and plain colour
 * apart, which lets them share a batch.
 */
#include "engine/render/UiQuadBatcher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextGlyphLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Serves both as the clip bounds of an unclipped item and as the "no side hit yet" distance in
// Exit.
constexpr float kUnclipped = 1e9f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Where a ray from `c` (inside or on the unit square) at `degrees` leaves the square.
Vector2 Exit(Vector2 c, float degrees) {
    // For each axis, takes the distance to the side the ray heads for; the nearer one is where it
    // leaves. From (0.5, 0.5) at 45 degrees both distances are about 0.707, giving (1, 1).
    // Components below 1e-6 are skipped, as the cosine of 90 degrees comes out as a tiny non-zero
    // float.
    const float dx = std::cos(Radians(degrees)), dy = std::sin(Radians(degrees));
    float t = kUnclipped;
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    if (t >= kUnclipped) t = 0;
    return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

// The unit square cut to the wedge from `start` degrees turning `sweep` degrees (negative:
// clockwise) about `c`, as a fan of triangles.
std::vector<Vector2> Wedge(Vector2 c, float start, float sweep) {
    // Points on the square's outline, each with its angle in degrees along the sweep, so that
    // sorting puts them in fan order. A clockwise half turn from 270 degrees about the middle
    // gives (0.5, 0) at 0, (0, 0) at 45, (0, 1) at 135 and (0.5, 1) at 180: three triangles
    // covering the left half.
    std::vector<std::pair<float, Vector2>> rim;
    const float span = std::abs(sweep);
    const float turn = sweep < 0 ? -1.0f : 1.0f;
    rim.emplace_back(0.0f, Exit(c, start));
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d{corner.x - c.x, corner.y - c.y};
        // A corner that coincides with the centre has no direction, and the fan contains it
        // already.
        if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
        const float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        // The second fmod brings negative angles into 0 to 360: a corner 45 degrees behind the
        // start becomes 315, beyond a shorter sweep.
        const float along = std::fmod(std::fmod((angle - start) * turn, 360.0f) + 360.0f, 360.0f);
        // Corners at either end of the sweep are left out, because the Exit points already stand
        // there and would make empty triangles.
        if (along > 1e-4f && along < span - 1e-4f) rim.emplace_back(along, corner);
    }
    rim.emplace_back(span, Exit(c, start + sweep));
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> triangles;
    for (size_t i = 0; i + 1 < rim.size(); ++i) triangles.insert(triangles.end(), {c, rim[i].second, rim[i + 1].second});
    return triangles;
}

// Corners run bottom-left, top-left, top-right, bottom-right. The point is built from the two
// edges leaving corner 0, so the shape is taken to be a parallelogram and corner 2 is not read.
Vector3 Corner(const std::array<Vector3, 4>& corners, Vector2 uv) {
    return corners[0] + (corners[3] - corners[0]) * uv.x + (corners[1] - corners[0]) * uv.y;
}

// Overlay canvases draw in the screen's plane.
std::array<Vector3, 4> Placed(std::array<Vector3, 4> corners, bool worldSpace) {
    if (!worldSpace)
        for (Vector3& c : corners) c.z = 0;
    return corners;
}

}  // namespace

// Returns three points per triangle in the unit square with y upwards; an empty result means there
// is nothing to draw.
std::vector<Vector2> UiQuadBatcher::FillShape(ImageType type, FillMethod method, float amount, int origin, bool clockwise) {
    const std::vector<Vector2> whole{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    if (type != ImageType::Filled || amount >= 1) return whole;
    if (amount <= 0) return {};
    const auto box = [](float x0, float y0, float x1, float y1) {
        return std::vector<Vector2>{{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}};
    };
    switch (method) {
        // Origin 1 fills from the right or top, any other value from the left or bottom. An amount
        // of 0.25 with origin 1 covers x from 0.75 to 1.
        case FillMethod::Horizontal: return origin == 1 ? box(1 - amount, 0, 1, 1) : box(0, 0, amount, 1);
        case FillMethod::Vertical: return origin == 1 ? box(0, 1 - amount, 1, 1) : box(0, 0, 1, amount);
        case FillMethod::Radial90: {
            // Origins: bottom-left, top-left, top-right, bottom-right; the quarter the corner opens onto.
            static constexpr Vector2 kCentres[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kInward[] = {45, 315, 225, 135};
            const int o = std::clamp(origin, 0, 3);
            // The inward diagonal plus or minus 45 degrees is the edge where the fill starts.
            // Bottom-left, clockwise, at 0.5: start at 90, sweep -45, leaving the triangle (0, 0),
            // (0, 1), (1, 1).
            return Wedge(kCentres[o], kInward[o] + (clockwise ? 45.0f : -45.0f), (clockwise ? -90.0f : 90.0f) * amount);
        }
        case FillMethod::Radial180: {
            // Origins: bottom, left, top, right edge; the half the edge's middle opens onto.
            static constexpr Vector2 kCentres[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kInward[] = {90, 0, 270, 180};
            const int o = std::clamp(origin, 0, 3);
            // Starts along the edge that holds the centre: from the bottom, clockwise begins at
            // 180 degrees, pointing left, and turns over the top to the right.
            return Wedge(kCentres[o], kInward[o] + (clockwise ? 90.0f : -90.0f), (clockwise ? -180.0f : 180.0f) * amount);
        }
        case FillMethod::Radial360: {
            // Origins: bottom, right, top, left: the direction the fill starts from.
            static constexpr float kStart[] = {270, 0, 90, 180};
            return Wedge({0.5f, 0.5f}, kStart[std::clamp(origin, 0, 3)], (clockwise ? -360.0f : 360.0f) * amount);
        }
    }
    return whole;
}

void UiQuadBatcher::Build(const std::vector<UIDrawItem>& items) {
    // Baking may fill the atlas and clear it, which makes earlier glyphs' places stale: build
    // again with the fresh atlas (its glyphs now fit, being only this frame's).
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint64_t generation = _atlas.generation();
        _vertices.clear();
        _batches.clear();
        // Screen canvases go first and world-space ones after, so the two kinds don't alternate
        // and split batches. Within a pass the items keep their given order, which is also the
        // drawing order.
        BuildPass(items, false);
        BuildPass(items, true);
        // An unchanged generation means the glyph places read during both passes still hold.
        if (_atlas.generation() == generation) break;
    }
}

void UiQuadBatcher::BuildPass(const std::vector<UIDrawItem>& items, bool worldSpace) {
    for (const UIDrawItem& item : items) {
        const Canvas* canvas = item.canvas.get();
        const Graphic* graphic = item.graphic.get();
        if (!canvas || !graphic) continue;
        if ((canvas->renderMode() == RenderMode::WorldSpace) != worldSpace) continue;
        if (item.color.a <= 0) continue;
        const int layer = canvas->gameObject().layer();
        Clip clip{-kUnclipped, -kUnclipped, kUnclipped, kUnclipped};
        if (item.clipped) {
            clip = {item.clipRect.xMin(), item.clipRect.yMin(), item.clipRect.xMax(), item.clipRect.yMax()};
            if (clip.xMax <= clip.xMin || clip.yMax <= clip.yMin) continue;
        }
        // Explicit texture coordinates win over the graphic's type. A graphic that is neither Text
        // nor Image reaches AddImage as null and is drawn as a plain coloured shape.
        if (item.uvs) AddTexturedQuad(item, *item.uvs, clip, worldSpace, layer);
        else if (const auto* text = dynamic_cast<const Text*>(graphic)) AddText(item, *text, clip, worldSpace, layer);
        else AddImage(item, dynamic_cast<const Image*>(graphic), clip, worldSpace, layer);
    }
}

// Joins the last batch when canvas kind and layer agree and the textures don't conflict. Looking
// no further back than the last batch preserves drawing order. Glyph, sprite A, glyph, sprite B
// makes two batches: the first three share A, and B starts another.
void UiQuadBatcher::Open(const Ref<Sprite>& texture, bool worldSpace, int layer) {
    if (!_batches.empty()) {
        UiBatch& open = _batches.back();
        const bool sameCanvasKind = open.worldSpace == worldSpace && open.layer == layer;
        if (sameCanvasKind && (!texture || open.texture == texture || !open.texture)) {
            // A batch without a texture can adopt one late, since the vertices already in it are
            // glyphs or plain colour and don't sample a sprite.
            if (texture) open.texture = texture;
            return;
        }
    }
    UiBatch batch;
    batch.texture = texture;
    batch.worldSpace = worldSpace;
    batch.layer = layer;
    batch.firstVertex = _vertices.size();
    _batches.push_back(batch);
}

void UiQuadBatcher::Push(Vector3 position, Vector2 uv, const Color& color, const Clip& clip, float mode) {
    UiVertex v;
    v.x = position.x;
    v.y = position.y;
    v.z = position.z;
    v.u = uv.x;
    v.v = uv.y;
    v.r = color.r;
    v.g = color.g;
    v.b = color.b;
    v.a = color.a;
    v.clipXMin = clip.xMin;
    v.clipYMin = clip.yMin;
    v.clipXMax = clip.xMax;
    v.clipYMax = clip.yMax;
    v.mode = mode;
    _vertices.push_back(v);
    ++_batches.back().vertexCount;
}

void UiQuadBatcher::PushQuad(const std::array<Vector3, 4>& c, const std::array<Vector2, 4>& uv, const Color& color, const Clip& clip,
                             float mode) {
    // Two triangles, 0-1-2 and 0-2-3, sharing the diagonal from bottom-left to top-right.
    for (size_t k : {0, 1, 2, 0, 2, 3}) Push(c[k], uv[k], color, clip, mode);
}

void UiQuadBatcher::PushQuad(const std::array<Vector3, 4>& c, Vector2 uvMin, Vector2 uvMax, const Color& color, const Clip& clip,
                             float mode) {
    // Texture v runs downwards here, so uvMin belongs to the top-left corner and the bottom-left
    // one takes the larger v.
    PushQuad(c, {Vector2{uvMin.x, uvMax.y}, uvMin, Vector2{uvMax.x, uvMin.y}, uvMax}, color, clip, mode);
}

void UiQuadBatcher::AddImage(const UIDrawItem& item, const Image* image, const Clip& clip, bool worldSpace, int layer) {
    const Ref<Sprite> sprite = image ? image->sprite() : Ref<Sprite>();
    const std::vector<Vector2> shape = FillShape(item.imageType, item.fillMethod, item.fillAmount,
                                                 image ? image->fillOrigin() : 0, image ? image->fillClockwise() : true);
    // Leaves before Open, so an empty fill doesn't start a batch with no vertices.
    if (shape.empty()) return;
    Open(sprite, worldSpace, layer);
    const float mode = sprite ? UiVertex::SPRITE : UiVertex::COLOR;
    const std::array<Vector3, 4> corners = Placed(item.corners, worldSpace);
    for (Vector2 p : shape) Push(Corner(corners, p), {p.x, 1 - p.y}, item.color, clip, mode);
}

void UiQuadBatcher::AddTexturedQuad(const UIDrawItem& item, const std::array<Vector2, 4>& uvs, const Clip& clip, bool worldSpace,
                                    int layer) {
    Open(item.texture, worldSpace, layer);
    std::array<Vector2, 4> flipped;
    for (size_t k = 0; k < 4; ++k) flipped[k] = {uvs[k].x, 1 - uvs[k].y};
    PushQuad(Placed(item.corners, worldSpace), flipped, item.color, clip, item.texture ? UiVertex::SPRITE : UiVertex::COLOR);
}

void UiQuadBatcher::AddText(const UIDrawItem& item, const Text& text, const Clip& clip, bool worldSpace, int layer) {
    const RectTransform* rt = text.rectTransform();
    if (!rt || text.text().empty()) return;
    const Rect r = rt->rect();
    const Matrix4x4& m = rt->localToWorldMatrix();
    const Vector3 xAxis = m.MultiplyVector({1, 0, 0}), yAxis = m.MultiplyVector({0, 1, 0});
    // The length of the transformed x axis is the text's scale; a text scaled to nothing is
    // dropped here.
    const float unitsToWorld = xAxis.magnitude();
    if (unitsToWorld <= 0) return;
    const float fontSize = static_cast<float>(text.fontSize());
    // Overlay text is baked at its size in screen pixels and, when upright, placed on whole
    // pixels so each glyph texel lands on one screen pixel.
    const float pixelsPerUnit = worldSpace ? WORLD_TEXT_PIXELS_PER_UNIT : unitsToWorld;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), GlyphAtlas::MIN_PIXEL_SIZE,
                                     GlyphAtlas::MAX_PIXEL_SIZE);
    // Converts atlas pixels back to the text's local units. Font size 20 baked at 30 gives 1.5, so
    // a bitmap 12 pixels wide spans 8 units.
    const float bakedPerUnit = static_cast<float>(pixelSize) / fontSize;
    // Snapping needs the bitmaps at the drawn size: not when the size was clamped.
    const bool upright = !worldSpace && std::abs(xAxis.y) < 1e-4f && std::abs(yAxis.x) < 1e-4f && xAxis.x > 0 && yAxis.y > 0 &&
                         std::abs(fontSize * pixelsPerUnit - static_cast<float>(pixelSize)) <= 0.5f;
    const float inv = 1.0f / static_cast<float>(_atlas.size());
    const auto toWorld = [&](float lx, float ly) {
        Vector3 p = m.MultiplyPoint3x4({lx, ly, 0});
        if (!worldSpace) p.z = 0;
        return p;
    };
    for (const TextGlyphLayout::Item& g : TextGlyphLayout::Layout(text)) {
        // The layout measures baselines down from the top edge while the rectangle's y runs up,
        // hence the subtraction.
        const float penX = r.xMin() + g.x, penY = r.yMax() - g.baseline;
        Color color = item.color;
        // A tag replaces the colour but its alpha is multiplied by the item's, so a fading text
        // fades its tagged parts too: 0.8 * 0.5 = 0.4.
        if (g.colored) color = Color(g.color.r, g.color.g, g.color.b, g.color.a * item.color.a);
        if (g.kind == TextGlyphLayout::Item::Kind::Sprite) {
            const auto& sheet = text.spriteSheet();
            // A bad index or an empty sheet slot draws nothing; the gap stays, because the layout
            // has already moved the pen past it.
            if (g.spriteIndex < 0 || static_cast<size_t>(g.spriteIndex) >= sheet.size() || !sheet[static_cast<size_t>(g.spriteIndex)])
                continue;
            const Ref<Sprite>& sprite = sheet[static_cast<size_t>(g.spriteIndex)];
            // A square one font size high, a fifth of it below the baseline: at size 20, 16 units
            // above and 4 below.
            const float top = penY + 0.8f * fontSize, bottom = penY - 0.2f * fontSize;
            const std::array<Vector3, 4> quad{toWorld(penX, bottom), toWorld(penX, top), toWorld(penX + fontSize, top),
                                              toWorld(penX + fontSize, bottom)};
            Open(sprite, worldSpace, layer);
            // Outside a colour tag a sprite keeps its own colours and takes just the text's alpha.
            const Color tint = g.colored ? color : Color(1, 1, 1, item.color.a);
            PushQuad(quad, {0, 0}, {1, 1}, tint, clip, UiVertex::SPRITE);
            continue;
        }
        const GlyphAtlas::Glyph glyph = _atlas.Find(g.codepoint, pixelSize);
        if (glyph.width <= 0 || glyph.height <= 0) continue;
        std::array<Vector3, 4> quad;
        if (upright) {
            const Vector3 pen = toWorld(penX, penY);
            // Rounding the pen, not the edges, keeps the bitmap's exact size. A pen at (100.4,
            // 50.3) with offsets 2 and -14 and height 18 gives left 102, top 64, bottom 46.
            const float left = std::round(pen.x) + static_cast<float>(glyph.offsetX);
            const float top = std::round(pen.y) - static_cast<float>(glyph.offsetY);
            const float right = left + static_cast<float>(glyph.width), bottom = top - static_cast<float>(glyph.height);
            quad[0] = {left, bottom, 0};
            quad[1] = {left, top, 0};
            quad[2] = {right, top, 0};
            quad[3] = {right, bottom, 0};
        } else {
            // Works in local units and transforms the corners last, so rotation and scale apply to
            // the glyph as well.
            const float left = penX + static_cast<float>(glyph.offsetX) / bakedPerUnit;
            const float top = penY - static_cast<float>(glyph.offsetY) / bakedPerUnit;
            const float right = left + static_cast<float>(glyph.width) / bakedPerUnit;
            const float bottom = top - static_cast<float>(glyph.height) / bakedPerUnit;
            quad[0] = toWorld(left, bottom);
            quad[1] = toWorld(left, top);
            quad[2] = toWorld(right, top);
            quad[3] = toWorld(right, bottom);
        }
        // Glyphs ask for no sprite, so text can continue the batch of the image it sits on.
        Open(Ref<Sprite>(), worldSpace, layer);
        PushQuad(quad, {static_cast<float>(glyph.x) * inv, static_cast<float>(glyph.y) * inv},
                 {static_cast<float>(glyph.x + glyph.width) * inv, static_cast<float>(glyph.y + glyph.height) * inv}, color,
                 clip, UiVertex::GLYPH);
    }
}

}  // namespace Engine
