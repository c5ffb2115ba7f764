/*
 * Sprites, sprite sheets and a text label are loaded by resource path from a folder that the
 * fixture writes for each test. The constructor creates the image and the JSON files and then
 * selects the folder, and each test calls rt() after that. The sheets refer to the image by path,
 * and the label refers to a sheet, so loading the label goes through the whole chain. Two of the
 * sheets are broken on purpose, to check that a failed load returns null and logs a single error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stb/stb_image_write.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

// A content folder of its own: a 4 x 2 image (left half red, right half blue, the top row
// opaque and the bottom row half transparent), sheets cut from it and a label that uses one.
class SpriteSheetTest : public RuntimeFixture {
protected:
    SpriteSheetTest() {
        const auto content = dataDir() / "content";
        std::filesystem::create_directories(content / "Icons");
        unsigned char pixels[4 * 2 * 4];
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                // Four bytes per pixel, rows stored from the top: pixel (1, 1) starts at byte (1 *
                // 4 + 1) * 4 = 20.
                unsigned char* p = &pixels[(y * 4 + x) * 4];
                p[0] = x < 2 ? 255 : 0;
                p[1] = 0;
                p[2] = x < 2 ? 0 : 255;
                p[3] = y == 0 ? 255 : 128;
            }
        // The last argument is the length of a row in bytes, 4 pixels * 4 channels = 16.
        stbi_write_png((content / "Icons" / "Pair.png").c_str(), 4, 2, 4, pixels, 16);
        // Cells of 2 x 2 divide the 4 x 2 image into two sprites, red on the left and blue on the
        // right.
        Write(content / "Icons" / "PairGrid.json", R"({"texture": "Icons/Pair", "cellWidth": 2, "cellHeight": 2})");
        // Rectangles are x, y, width, height with y counted from the top: the first is the opaque
        // blue pixel at the top right, the second the whole half-transparent bottom row.
        Write(content / "Icons" / "PairRects.json", R"({"texture": "Icons/Pair", "rects": [[3, 0, 1, 1], [0, 1, 4, 1]]})");
        // Starts at x = 3 with a width of 2, so it would need a fifth column.
        Write(content / "Icons" / "Outside.json", R"({"texture": "Icons/Pair", "rects": [[3, 0, 2, 1]]})");
        Write(content / "Icons" / "NoImage.json", R"({"texture": "Icons/None", "cellWidth": 2, "cellHeight": 2})");
        Write(content / "Label.json", R"({"name": "Label", "rectTransform": {},
            "components": [{"type": "Text", "text": "+5<sprite=1>", "spriteAsset": "@Icons/PairGrid"}]})");
        // Comes last so that the folder is complete when it is selected.
        UseContent(content);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends.
    static void Write(const std::filesystem::path& file, const char* text) { std::ofstream(file) << text; }
};

TEST_F(SpriteSheetTest, SpritesLoadByPathOnceAndMissingOnesAreLogged) {
    rt();
    Sprite* pair = Resources::Load<Sprite>("Icons/Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->width(), 4);
    EXPECT_EQ(pair->name(), "Pair");
    // Compares pointers: the second load must return the same object, not an equal copy.
    EXPECT_EQ(Resources::Load<Sprite>("Icons/Pair"), pair);
    EXPECT_TRUE(errors().empty());

    EXPECT_EQ(Resources::Load<Sprite>("Icons/Missing"), nullptr);
    // A path that climbs out of the content folder yields null and logs one error, like a missing
    // file.
    EXPECT_EQ(Resources::Load<Sprite>("../escape"), nullptr);
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_NE(errors()[0].find("Icons/Missing"), std::string::npos);
}

TEST_F(SpriteSheetTest, SheetsCutTheirImageByGridOrRectangles) {
    rt();
    SpriteSheet* grid = Resources::Load<SpriteSheet>("Icons/PairGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->count(), 2);
    EXPECT_EQ(grid->Get(0)->GetPixel(1, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(grid->Get(1)->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_NEAR(grid->Get(1)->GetPixel(0, 1).a, 128.0f / 255, 1e-6f);  // rows from the top
    // An index just past the last sprite gives null and logs nothing, as the empty error list
    // below confirms.
    EXPECT_EQ(grid->Get(2), nullptr);

    SpriteSheet* rects = Resources::Load<SpriteSheet>("Icons/PairRects");
    ASSERT_NE(rects, nullptr);
    EXPECT_EQ(rects->Get(0)->width(), 1);
    EXPECT_EQ(rects->Get(0)->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(rects->Get(1)->width(), 4);
    EXPECT_NEAR(rects->Get(1)->GetPixel(0, 0).a, 128.0f / 255, 1e-6f);
    EXPECT_TRUE(errors().empty());

    EXPECT_EQ(Resources::Load<SpriteSheet>("Icons/Outside"), nullptr);
    EXPECT_EQ(Resources::Load<SpriteSheet>("Icons/NoImage"), nullptr);
    EXPECT_EQ(Resources::Load<SpriteSheet>("Icons/Outside"), nullptr);  // remembered as broken: no new log
    // Three failed loads but two errors, one for each broken sheet.
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(SpriteSheetTest, TextShowsItsSpriteAssetsSprites) {
    rt();
    auto* label = Resources::Load<Text>("Label");
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->spriteSheet().size(), 2u);
    // Same pointer again: the label shares the sheet's sprites, in the sheet's order, so the index
    // in its sprite tag matches the sheet's.
    EXPECT_EQ(label->spriteSheet()[1].get(), Resources::Load<SpriteSheet>("Icons/PairGrid")->Get(1));
    EXPECT_TRUE(errors().empty());
}
