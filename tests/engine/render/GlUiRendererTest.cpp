/*
 * Draws overlay UI through the real renderer and checks batching, colours and placement in the
 * captured frame. SetUp makes a canvas, the tests put images and labels on it, and the results are
 * read after Frames has run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/GlFixture.h"
#include "tests/engine/ui/UITestKit.h"

using namespace Engine;

namespace {

class GlUiRendererTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // Without this return, a skipped base SetUp would still go on to build a canvas.
        if (IsSkipped()) return;
        canvas = UITestKit::MakeCanvas();
    }
    // A text filling `parent`'s rectangle.
    static void AddText(Component& parent, const char* content, int size, Color color) {
        Text* text = GameObject::CreateUI("Label", &parent.transform())->AddComponent<Text>();
        auto& rect = UITestKit::RectOf(*text);
        // Anchors at opposite corners with no size delta make the label's rectangle equal to its
        // parent's.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        text->SetText(content);
        text->SetFontSize(size);
        text->SetColor(color);
    }

    Canvas* canvas = nullptr;
};

TEST_F(GlUiRendererTest, AScreenOfPanelsAndLabelsIsOneDrawCall) {
    for (int i = 0; i < 20; ++i) {
        const float x = static_cast<float>(i % 5) * 100, y = static_cast<float>(i / 5) * 100;
        // Tiles are 90 wide on a pitch of 100, leaving gaps of 10; i = 7 starts at x = 200, y =
        // 100.
        Image* tile = UITestKit::MakeImage("Tile", canvas->transform(), x, y, x + 90, y + 90);
        tile->SetColor({0, 1, 0, 1});
        // Labels go on tiles 0, 4, 8, 12 and 16, mixed in among plain tiles, so one call is
        // possible only if text and images share a batch.
        if (i % 4 == 0) AddText(*tile, "42", 30, {1, 1, 1, 1});
    }
    Frames(2);
    EXPECT_EQ(RenderModule::Find()->stats().drawCalls, 1);
    const RgbImage image = ScreenCapture::LastFrame();
    ASSERT_FALSE(image.empty());
    // Overlay positions count from the bottom; the image's rows from the top.
    const uint8_t* tile = image.At(95 + 45, image.height - 1 - 45);
    EXPECT_EQ(tile[0], 0);
    EXPECT_EQ(tile[1], 255);
    // Column 95 lies between tile 0, which ends at 90, and tile 1, which starts at 100.
    const uint8_t* gap = image.At(95, image.height - 1 - 45);
    EXPECT_EQ(gap[1], 0);
}

TEST_F(GlUiRendererTest, TextIsDrawnInItsColourOverItsPanel) {
    Image* panel = UITestKit::MakeImage("Panel", canvas->transform(), 0, 0, 300, 100);
    panel->SetColor({0, 0, 1, 1});
    AddText(*panel, "IIIIIIII", 80, {1, 1, 0, 1});
    Frames(2);
    const RgbImage image = ScreenCapture::LastFrame();
    ASSERT_FALSE(image.empty());
    int yellow = 0, blue = 0;
    for (int y = image.height - 100; y < image.height; ++y)
        for (int x = 0; x < 300; ++x) {
            const uint8_t* p = image.At(x, y);
            // Each comparison adds 0 or 1. The strict limits leave out blended pixels at glyph
            // edges, so the two counts need not add up to the panel's 30000.
            yellow += p[0] > 240 && p[1] > 240 && p[2] < 20;
            blue += p[0] < 20 && p[1] < 20 && p[2] > 240;
        }
    EXPECT_GT(yellow, 1500);  // eight stems, 58 px tall (80 px em)
    EXPECT_GT(blue, 15000);
    // Nothing outside the panel.
    EXPECT_EQ(image.At(310, image.height - 50)[2], 0);
}

}  // namespace
