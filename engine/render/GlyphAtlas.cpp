/*
 * Bakes glyph bitmaps on first request and packs them into one square image, row by row in
 * shelves. Find looks in the cache, bakes on a miss and stores the result, while Allocate hands
 * out the space. When no shelf is left, Allocate clears image and cache together, so places
 * returned earlier stop being valid. The version and generation counters tell users of the atlas
 * about such changes.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <stb/stb_truetype.h>

#include "engine/core/Debug.h"
#include "engine/ui/Font.h"

namespace Engine {

namespace {
// The empty pixel right of and below each box keeps linear filtering from picking up a
// neighbouring glyph.
constexpr int kPadding = 1;
// Lies beyond the Unicode range, so it cannot clash with a real character. Missing characters
// share one box per pixel size.
constexpr char32_t kReplacementKey = 0xFFFFFFFFu;

// The size fills the low 16 bits, which is enough because Find clamps it to 256 first. 'A' (65) at
// size 32 gives 65 × 65536 + 32 = 4259872.
uint64_t Key(char32_t codepoint, int pixelSize) {
    return (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(pixelSize);
}

// These characters are not reported as missing and take no atlas space.
bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0 || c == '\r' || c == 0x200B; }
}  // namespace

GlyphAtlas::GlyphAtlas() : GlyphAtlas(Font::DEFAULT_PATH) {}

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontPath, int size)
    : _size(std::max(16, size)),
      _file(fontPath, "GlyphAtlas", "texts draw nothing."),
      _pixels(static_cast<size_t>(_size) * static_cast<size_t>(_size), 0) {}

bool GlyphAtlas::HasGlyph(char32_t codepoint) const {
    // Index 0 is the font's own missing-glyph entry.
    return loaded() && stbtt_FindGlyphIndex(&_file.info(), static_cast<int>(codepoint)) != 0;
}

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t codepoint, int pixelSize) {
    if (!loaded()) return {};
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    const bool missing = !IsBlank(codepoint) && !HasGlyph(codepoint);
    if (missing && !_reportedMissing) {
        _reportedMissing = true;
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codepoint));
        Debug::LogWarning(std::string("[GlyphAtlas - Find] the UI font has no glyph for ") + hex +
                          " (and maybe others); such characters are drawn as boxes.");
    }
    const uint64_t key = Key(missing ? kReplacementKey : codepoint, pixelSize);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    Glyph glyph = missing ? BakeReplacement(pixelSize) : Bake(codepoint, pixelSize);
    // Inserted after baking because Allocate may clear the map on the way. Empty results are
    // cached too, so a glyph that got no space is not tried again until the next Clear.
    return _glyphs.emplace(key, glyph).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Bake(char32_t codepoint, int pixelSize) {
    Glyph glyph;
    if (IsBlank(codepoint)) return glyph;
    const float scale = stbtt_ScaleForMappingEmToPixels(&_file.info(), static_cast<float>(pixelSize));
    const int index = stbtt_FindGlyphIndex(&_file.info(), static_cast<int>(codepoint));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen on the baseline with y down, so y0 is negative for the part
    // above it. x0 and y0 become the glyph's offsets.
    stbtt_GetGlyphBitmapBox(&_file.info(), index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return glyph;
    int x = 0, y = 0;
    if (!Allocate(w, h, x, y)) return glyph;
    // Draws straight into the atlas; passing _size as the stride makes each bitmap row land one
    // atlas row lower.
    stbtt_MakeGlyphBitmap(&_file.info(), &_pixels[static_cast<size_t>(y) * _size + x], w, h, _size, scale, scale, index);
    glyph = {x, y, w, h, x0, y0, false};
    ++_version;
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::BakeReplacement(int pixelSize) {
    const float scale = stbtt_ScaleForMappingEmToPixels(&_file.info(), static_cast<float>(pixelSize));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&_file.info(), 0, &advance, &bearing);
    // A box inside the missing glyph's advance (the one layout used), cap-height tall.
    const float room = static_cast<float>(advance) * scale;
    // At pixel size 32 with an advance of 20 pixels, the box is 16 wide and 23 tall with a stroke
    // of 2, and starts 2 pixels from the pen. The minimums keep tiny sizes visible.
    const int w = std::max(3, static_cast<int>(std::lround(room * 0.8f)));
    const int h = std::max(3, static_cast<int>(std::lround(static_cast<float>(pixelSize) * 0.72f)));
    const int stroke = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) / 14.0f)));
    Glyph glyph;
    int x = 0, y = 0;
    if (!Allocate(w, h, x, y)) return glyph;
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) {
            const bool edge = row < stroke || row >= h - stroke || column < stroke || column >= w - stroke;
            _pixels[static_cast<size_t>(y + row) * _size + x + column] = edge ? 255 : 0;
        }
    // An offset of -h puts the bottom edge of the box on the baseline.
    glyph = {x, y, w, h, static_cast<int>(std::lround(room * 0.1f)), -h, true};
    ++_version;
    return glyph;
}

bool GlyphAtlas::Allocate(int width, int height, int& x, int& y) {
    const int w = width + kPadding, h = height + kPadding;
    // A box larger than the whole image is refused here, before it could clear the atlas for
    // nothing.
    if (w > _size || h > _size) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // In a 1024 atlas with the shelf filled to 1010, a glyph 20 wide needs 21 and would reach
        // 1031, so a new shelf starts below the tallest box of this one.
        if (_shelfX + w > _size) {
            _shelfY += _shelfHeight;
            _shelfX = 0;
            _shelfHeight = 0;
        }
        if (_shelfY + h <= _size) {
            x = _shelfX;
            y = _shelfY;
            _shelfX += w;
            _shelfHeight = std::max(_shelfHeight, h);
            return true;
        }
        if (!_reportedFull) {
            _reportedFull = true;
            Debug::LogWarning("[GlyphAtlas - Allocate] the glyph atlas is full; it starts again empty.");
        }
        // The second attempt starts at the top-left corner, where the size check above guarantees
        // room.
        Clear();
    }
    return false;
}

void GlyphAtlas::Clear() {
    std::fill(_pixels.begin(), _pixels.end(), 0);
    _glyphs.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    // The generation invalidates glyph places handed out earlier, while the version asks for a new
    // upload of the emptied image.
    ++_generation;
    ++_version;
}

}  // namespace Engine
