/*
 * Bakes glyphs into an atlas on the CPU and checks caching, metrics, packing, restarts and
 * fallbacks. Find is the one entry point: it returns a glyph's rectangle and bakes it when needed,
 * while version, generation and glyphCount show what the call did to the atlas. Logged warnings
 * and errors are counted to prove that problems are reported once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/GlyphAtlas.h"
#include "engine/ui/Font.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {

class GlyphAtlasTest : public RuntimeFixture {
protected:
    void SetUp() override { rt(); }

    // Counts the texels above half coverage inside the glyph's rectangle. Pixels are one byte
    // each, in rows of atlas.size().
    static int Coverage(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& g) {
        int sum = 0;
        for (int y = g.y; y < g.y + g.height; ++y)
            for (int x = g.x; x < g.x + g.width; ++x) sum += atlas.pixels()[static_cast<size_t>(y) * atlas.size() + x] > 128;
        return sum;
    }
};

TEST_F(GlyphAtlasTest, BakesAGlyphOncePerSizeAtThatSize) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.loaded());
    const GlyphAtlas::Glyph small = atlas.Find(U'H', 16);
    const uint64_t version = atlas.version();
    const GlyphAtlas::Glyph again = atlas.Find(U'H', 16);
    // An unchanged version means the second lookup baked nothing.
    EXPECT_EQ(atlas.version(), version);
    EXPECT_EQ(again.x, small.x);
    EXPECT_EQ(again.y, small.y);
    const GlyphAtlas::Glyph large = atlas.Find(U'H', 48);
    EXPECT_GT(atlas.version(), version);
    EXPECT_EQ(atlas.glyphCount(), 2u);
    // An H stands on the baseline, about 0.73 em tall (DejaVu's cap height).
    EXPECT_NEAR(small.height, 12, 1);
    EXPECT_NEAR(large.height, 35, 1);
    EXPECT_NEAR(large.offsetY, -35, 1);
    // Three times the size covers about nine times the area, so a factor of four is a loose bound
    // that a merely reused small glyph would fail.
    EXPECT_GT(Coverage(atlas, large), Coverage(atlas, small) * 4);
    EXPECT_FALSE(large.replacement);
}

TEST_F(GlyphAtlasTest, SpacesTakeNoRoomAndDrawNothing) {
    GlyphAtlas atlas;
    for (char32_t blank : {U' ', U'\t', char32_t{0xA0}}) {
        const GlyphAtlas::Glyph g = atlas.Find(blank, 20);
        EXPECT_EQ(g.width * g.height, 0);
    }
    EXPECT_TRUE(warnings().empty());
}

TEST_F(GlyphAtlasTest, CharactersTheFaceLacksBecomeOneVisibleBoxLoggedOnce) {
    GlyphAtlas atlas;
    // The test means nothing if the font has this character, so stop here in that case.
    ASSERT_FALSE(atlas.HasGlyph(U'한'));
    const GlyphAtlas::Glyph han = atlas.Find(U'한', 30);
    const GlyphAtlas::Glyph geul = atlas.Find(U'글', 30);
    EXPECT_TRUE(han.replacement);
    EXPECT_EQ(han.x, geul.x);  // one box per size, shared
    EXPECT_GT(han.width, 5);
    EXPECT_GT(han.height, 15);
    // A one-texel outline of a w by h box has 2 * (w + h) - 4 texels; the limit sits slightly
    // lower. For 10 by 20 that is 56 against 52.
    EXPECT_GT(Coverage(atlas, han), 2 * (han.width + han.height) - 8);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("U+D55C"), std::string::npos);
    EXPECT_FALSE(atlas.Find(U'é', 30).replacement);
}

TEST_F(GlyphAtlasTest, PackedGlyphsNeverOverlap) {
    GlyphAtlas atlas;
    std::vector<GlyphAtlas::Glyph> glyphs;
    for (int size : {11, 18, 31, 64})
        for (char32_t c = U'!'; c <= U'~'; ++c) glyphs.push_back(atlas.Find(c, size));
    // A restart would hand out the same space again, so rectangles from different generations
    // could not be compared.
    EXPECT_EQ(atlas.generation(), 0u);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto& a = glyphs[i];
        ASSERT_LE(a.x + a.width, atlas.size());
        ASSERT_LE(a.y + a.height, atlas.size());
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            const auto& b = glyphs[j];
            if (a.width * a.height == 0 || b.width * b.height == 0) continue;
            // Two rectangles are apart if they are separated on either axis; touching edges are
            // allowed.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            ASSERT_TRUE(apart) << "glyphs " << i << " and " << j;
        }
    }
}

TEST_F(GlyphAtlasTest, AFullAtlasStartsAgainEmpty) {
    GlyphAtlas atlas(Font::DEFAULT_PATH, 128);
    for (char32_t c = U'A'; c <= U'Z'; ++c) atlas.Find(c, 40);
    EXPECT_GE(atlas.generation(), 1u);
    // Fewer entries than the 26 letters requested shows that the restart dropped the earlier ones.
    EXPECT_LT(atlas.glyphCount(), 26u);
    const GlyphAtlas::Glyph z = atlas.Find(U'Z', 40);
    EXPECT_GT(Coverage(atlas, z), 50);
    EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(GlyphAtlasTest, AMissingFontDrawsNothingWithOneError) {
    GlyphAtlas atlas(dataDir() / "no-such-font.ttf");
    EXPECT_FALSE(atlas.loaded());
    EXPECT_EQ(atlas.Find(U'A', 20).width, 0);
    // The single error covers both the failed load and the lookup after it.
    EXPECT_EQ(errors().size(), 1u);
}

}  // namespace
