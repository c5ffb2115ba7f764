// GlyphAtlas: the glyphs of the UI's face (DejaVu Sans, the same file Font measures) baked with
// stb_truetype into one 8-bit coverage image, on demand, one bitmap per code point and pixel
// size. Text drawn at its real pixel size stays crisp: each size gets its own bitmaps rather than
// one bitmap scaled. A code point the face has no glyph for is drawn as a hollow box (logged
// once), so missing characters are visible instead of silently absent.
//
//   GlyphAtlas atlas;                                   // loads Font::DEFAULT_PATH
//   GlyphAtlas::Glyph g = atlas.Find(U'A', 32);  // bakes on first use
//   if (atlas.version() != uploaded) upload atlas.pixels() (rows from the top)
//
// Needs no GL: the renderer uploads pixels() whenever version() changes. When the image is full
// it is cleared and generation() goes up; glyphs found before that must be looked up again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontFile.h"

namespace Engine {

class GlyphAtlas {
public:
    struct Glyph {
        // Place in the atlas, in pixels; an empty box (space) draws nothing.
        int x = 0, y = 0, width = 0, height = 0;
        // The bitmap's top-left corner from the pen position on the baseline, in pixels, y down.
        int offsetX = 0, offsetY = 0;
        bool replacement = false;
    };

    static constexpr int SIZE = 1024;
    static constexpr int MIN_PIXEL_SIZE = 4;
    static constexpr int MAX_PIXEL_SIZE = 256;

    GlyphAtlas();
    explicit GlyphAtlas(const std::filesystem::path& fontPath, int size = SIZE);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    bool loaded() const { return _file.loaded(); }
    // The glyph of a code point at a pixel size (clamped to MIN..MAX_PIXEL_SIZE), baked if new.
    Glyph Find(char32_t codepoint, int pixelSize);
    bool HasGlyph(char32_t codepoint) const;

    int size() const { return _size; }
    // Coverage, one byte per pixel, rows from the top.
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    // Goes up with every change of pixels().
    uint64_t version() const { return _version; }
    // Goes up when the atlas was cleared to make room.
    uint64_t generation() const { return _generation; }
    size_t glyphCount() const { return _glyphs.size(); }

private:
    Glyph Bake(char32_t codepoint, int pixelSize);
    Glyph BakeReplacement(int pixelSize);
    // Reserves a width × height box (plus padding); false when the atlas is full.
    bool Allocate(int width, int height, int& x, int& y);
    void Clear();

    int _size;
    FontFile _file;
    std::vector<uint8_t> _pixels;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    uint64_t _version = 0;
    uint64_t _generation = 0;
    bool _reportedMissing = false;
    bool _reportedFull = false;
};

}  // namespace Engine
