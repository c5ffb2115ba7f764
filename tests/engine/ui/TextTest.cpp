/*
 * Text is measured, broken into lines and placed, with the default font's own metrics as the
 * yardstick. Most checks compare one measurement with another, such as a tagged string with its
 * plain form, and so need no fixed pixel numbers. Each measurement builds a new text object of its
 * own.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

class TextTest : public RuntimeFixture {
protected:
    // Size is set after the content, and the result must reflect both. The default rectangle is
    // much wider than the strings measured here.
    Text* MakeText(const std::string& content, int size, float width = 1000, float height = 200) {
        rt();
        GameObject* go = GameObject::CreateUI("Text");
        static_cast<RectTransform&>(go->transform()).SetSizeDelta({width, height});
        auto* text = go->AddComponent<Text>();
        text->SetText(content);
        text->SetFontSize(size);
        return text;
    }
    // Default size 20 makes one em 20 pixels, which the sprite tests rely on.
    float Width(const std::string& content, int size = 20) { return MakeText(content, size)->preferredWidth(); }
};

TEST_F(TextTest, MeasuresWithTheFontsMetrics) {
    rt();
    ASSERT_TRUE(Font::Default().loaded());
    EXPECT_NEAR(Width(" "), 651.0f / 2048.0f * 20, 1e-3f);  // DejaVu Sans: space advance 651 of 2048 units
    EXPECT_NEAR(Width("Hello", 28), 2 * Width("Hello", 14), 1e-3f);
    // Holds only for a proportional font, where a W is more than twice as wide as an i.
    EXPECT_GT(Width("WWW"), 2 * Width("iii"));
    EXPECT_FLOAT_EQ(Width(""), 0);
    EXPECT_NEAR(Width("안녕"), 2 * Width("안"), 1e-3f);  // missing glyphs still advance
    EXPECT_GT(MakeText("x", 20)->preferredHeight(), 20);
}

TEST_F(TextTest, RichTextSpritesAreOneEmAndStyleTagsTakeNoRoom) {
    EXPECT_FLOAT_EQ(Width("<sprite=3>"), 20);
    EXPECT_NEAR(Width("<sprite=0> 100"), 20 + Width(" 100"), 1e-3f);
    EXPECT_NEAR(Width("<b>Gold</b> <color=#FFD700>x</color>"), Width("Gold x"), 1e-3f);
    auto* plain = MakeText("<sprite=1>", 20);
    plain->SetSupportRichText(false);
    // With rich text off, the ten characters of the tag are laid out as ordinary text, far wider
    // than the 20 pixels of one sprite.
    EXPECT_GT(plain->preferredWidth(), 40);
    // A tag that is not recognised stays in the text as it was written.
    EXPECT_NEAR(Width("a<unknown>b"), Width("a") + Width("<unknown>") + Width("b"), 0.5f);
}

TEST_F(TextTest, WrapsAtWordsAndAligns) {
    const float twoWords = Width("aaa bbb");
    // One pixel to spare keeps the first two words together despite rounding, yet leaves no room
    // for the third.
    Text* text = MakeText("aaa bbb ccc", 20, twoWords + 1, 200);
    const auto lines = text->BreakLines(twoWords + 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "aaa bbb");
    EXPECT_EQ(lines[1].text, "ccc");
    // The space at the break belongs to neither line, so the width is that of the two words alone.
    EXPECT_NEAR(lines[0].width, twoWords, 1e-3f);
    const float lineHeight = Font::Default().LineHeight(20);
    // The preferred height counts lines wrapped at the rectangle's width; with wrapping off below,
    // the same text is one line high.
    EXPECT_NEAR(text->preferredHeight(), 2 * lineHeight, 1e-3f);
    text->SetWrapping(false);
    EXPECT_NEAR(text->preferredHeight(), lineHeight, 1e-3f);
    // The final newline opens a third, empty line.
    EXPECT_EQ(MakeText("one\ntwo\n", 20)->BreakLines(-1).size(), 3u);
    EXPECT_EQ(MakeText("unbreakable", 20)->BreakLines(5).size(), 1u);  // a long word overflows

    Text* centred = MakeText("ab", 20, 300, 100);
    centred->SetAlignment(TextAnchor::MiddleCenter);
    const auto placed = centred->LayoutLines();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].x, (300 - placed[0].width) / 2, 1e-3f);
    // The baseline is measured down from the top of the rectangle: half of the spare height, then
    // the font's ascent.
    EXPECT_NEAR(placed[0].baseline, (100 - lineHeight) / 2 + Font::Default().Ascent(20), 1e-3f);
    centred->SetAlignment(TextAnchor::LowerRight);
    EXPECT_NEAR(centred->LayoutLines()[0].x, 300 - placed[0].width, 1e-3f);
}
