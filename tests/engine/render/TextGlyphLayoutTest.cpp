/*
 * Checks how a Text component turns into positioned items: UTF-8 decoding, colour parsing and the
 * layout itself. The decode and colour tests call static functions on plain strings, while the
 * layout tests build a label through the fixture, adjust it and then ask for its items. Layout
 * results are compared with what the Text reports about itself, its lines and its preferred width,
 * so drawing and measuring have to agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextGlyphLayout.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {

class TextGlyphLayoutTest : public RuntimeFixture {
protected:
    // The label gets the given width and a fixed height of 200. The returned reference is the
    // component on the new object, so a test can go on changing it before the layout is taken.
    Text& MakeText(const std::string& content, float width, int fontSize = 20) {
        rt();
        GameObject* go = GameObject::CreateUI("Label");
        auto& rect = static_cast<RectTransform&>(go->transform());
        rect.SetSizeDelta({width, 200});
        Text* text = go->AddComponent<Text>();
        text->SetText(content);
        text->SetFontSize(fontSize);
        return *text;
    }
};

// A byte that cannot be decoded gives one U+FFFD and decoding resumes at the next byte, so the
// cut-off pair E2 82 gives two of them, and C3 before a bracket keeps the bracket. The literal
// "a\x80" "b" is split because the hex escape would otherwise take the b as a further digit.
TEST(TextGlyphLayoutDecode, ReadsUtf8AndReplacesMalformedBytesOneAtATime) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"Slime", U"Slime"},
        {"caf\xC3\xA9", U"café"},
        {"\xED\x95\x9C\xEA\xB8\x80", U"한글"},
        {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
        {"a\x80" "b", U"a\uFFFDb"},
        {"\xC3(", U"\uFFFD("},
        {"\xE2\x82", U"\uFFFD\uFFFD"},
        {"\xFF" "x", U"\uFFFDx"},
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        // NextCodepoint moves i forward itself; the loop ends because each call consumes at least
        // one byte.
        size_t i = 0;
        while (i < c.bytes.size()) decoded += TextGlyphLayout::NextCodepoint(c.bytes, i);
        EXPECT_EQ(decoded, c.expected) << c.bytes;
    }
}

TEST(TextGlyphLayoutColor, ParsesHexAndNames) {
    struct Case {
        const char* text;
        bool ok;
        Color color;
    } cases[] = {
        {"#FF8000", true, {1, 128 / 255.0f, 0, 1}},
        {"#ff800080", true, {1, 128 / 255.0f, 0, 128 / 255.0f}},
        {"#F00", true, {1, 0, 0, 1}},
        {"\"#00FF00\"", true, {0, 1, 0, 1}},
        {"yellow", true, Color::yellow()},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"chartreuse", false, {}},
    };
    for (const Case& c : cases) {
        Color out;
        EXPECT_EQ(TextGlyphLayout::ParseColor(c.text, out), c.ok) << c.text;
        // Channels are compared after a success alone; for rejected strings the content of out is
        // left open.
        if (c.ok) {
            EXPECT_NEAR(out.r, c.color.r, 1e-3) << c.text;
            EXPECT_NEAR(out.g, c.color.g, 1e-3) << c.text;
            EXPECT_NEAR(out.b, c.color.b, 1e-3) << c.text;
            EXPECT_NEAR(out.a, c.color.a, 1e-3) << c.text;
        }
    }
}

TEST_F(TextGlyphLayoutTest, DrawsWhereTheTextMeasuredItsLines) {
    Text& text = MakeText("Slime eats the whole city, block by block", 150);
    text.SetAlignment(TextAnchor::UpperRight);
    const std::vector<TextLine> lines = text.LayoutLines();
    ASSERT_GE(lines.size(), 3u);
    const auto items = TextGlyphLayout::Layout(text);
    size_t next = 0;
    for (const TextLine& line : lines) {
        float pen = line.x;
        float lastEnd = line.x;
        // Items are matched to their line by an exactly equal baseline, which also requires them
        // to come in line order.
        while (next < items.size() && items[next].baseline == line.baseline) {
            EXPECT_NEAR(items[next].x, pen, 0.5f);
            pen += items[next].advance;
            lastEnd = pen;
            ++next;
        }
        // Right aligned: every line ends at the rectangle's right edge.
        EXPECT_NEAR(lastEnd, 150, 0.01f);
        EXPECT_NEAR(lastEnd - line.x, line.width, 0.01f);
    }
    // An item whose baseline matched no line would stop the walk and leave next short of the end.
    EXPECT_EQ(next, items.size());
}

TEST_F(TextGlyphLayoutTest, SpriteTagsTakeOneEmAndColourTagsColourTheirCharacters) {
    Text& text = MakeText("a<sprite=2>b<color=#FF0000>c</color>d<sprite=x>", 500, 30);
    const auto items = TextGlyphLayout::Layout(text);
    // The six are a, sprite 2, b, c, d and the last sprite; colour tags yield no item of their
    // own.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[1].kind, TextGlyphLayout::Item::Kind::Sprite);
    EXPECT_EQ(items[1].spriteIndex, 2);
    EXPECT_FLOAT_EQ(items[2].x - items[1].x, 30);
    EXPECT_EQ(items[2].codepoint, U'b');
    EXPECT_FALSE(items[2].colored);
    EXPECT_TRUE(items[3].colored);
    EXPECT_EQ(items[3].color.g, 0);
    EXPECT_FALSE(items[4].colored);
    // An index that is not a number still yields a sprite item, marked -1, and its advance counts
    // towards the preferred width.
    EXPECT_EQ(items[5].spriteIndex, -1);
    EXPECT_NEAR(items[5].x + items[5].advance, text.preferredWidth(), 0.01f);
}

TEST_F(TextGlyphLayoutTest, WithoutRichTextTagsAreCharacters) {
    Text& text = MakeText("<b>", 500);
    text.SetSupportRichText(false);
    EXPECT_EQ(TextGlyphLayout::Layout(text).size(), 3u);
}

}  // namespace
