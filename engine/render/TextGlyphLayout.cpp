/*
 * Walks a Text's measured lines and emits one positioned item per character or inline sprite.
 * Layout moves a pen along each line, remembering the previous character for kerning and keeping
 * the open colour tags on a stack. At a '<' it either consumes a known tag or falls through to
 * NextCodepoint, which decodes UTF-8 and advances the read index. Colour values go through
 * ParseColor, which leaves its output untouched on failure; Layout depends on that.
 */
#include "engine/render/TextGlyphLayout.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The rich-text tags Text's layout gives no room to.
bool IsZeroWidthTag(std::string_view tag) {
    // Entries ending in '=' accept any value after them. A tag that matches nothing here, such as
    // "<u>", is not consumed and is laid out as ordinary characters.
    static constexpr std::string_view kTags[] = {"<b>", "</b>", "<i>", "</i>", "<color=", "</color>", "<size=", "</size>"};
    return std::any_of(std::begin(kTags), std::end(kTags), [&](std::string_view t) { return StartsWith(tag, t); });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

// `position` must be below s.size(), because the first byte is read without a check.
char32_t TextGlyphLayout::NextCodepoint(std::string_view s, size_t& position) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[position + i]); };
    const unsigned char c = b(0);
    if (c < 0x80) {
        ++position;
        return c;
    }
    // How many continuation bytes the lead byte promises: 1 from 0xC0, 2 from 0xE0, 3 from 0xF0. A
    // stray continuation byte, or 0xF8 and above, gives -1.
    const int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? (c < 0xF0 ? 2 : -1) : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || s.size() - position < static_cast<size_t>(extra) + 1) {
        ++position;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits, then each continuation byte adds six. E2 82 AC: 0xE2 &
    // 0x0F = 2, then 0x82, then 0x20AC.
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        // Steps past the lead byte alone, so a valid character among the following bytes is still
        // read by the next calls.
        if ((b(static_cast<size_t>(i)) & 0xC0) != 0x80) {
            ++position;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b(static_cast<size_t>(i)) & 0x3F);
    }
    position += static_cast<size_t>(extra) + 1;
    return cp;
}

bool TextGlyphLayout::ParseColor(std::string_view text, Color& out) {
    text = Unquote(text);
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},   {"green", Color::green()},
        {"blue", Color::blue()},   {"yellow", Color::yellow()}, {"cyan", Color::cyan()}, {"magenta", Color::magenta()},
        {"grey", Color::gray()},   {"gray", Color::gray()}};
    // Names match in lower case only, while hex digits are taken in either case.
    for (const auto& [name, color] : kNames)
        if (text == name) {
            out = color;
            return true;
        }
    if (text.empty() || text[0] != '#') return false;
    const std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
    int digits[8] = {};
    for (size_t i = 0; i < hex.size(); ++i)
        if ((digits[i] = HexDigit(hex[i])) < 0) return false;
    const auto channel = [&](size_t i) {
        // In the short form a digit stands for itself twice: 8 * 17 = 136 = 0x88, and F gives 255.
        return hex.size() == 3 ? static_cast<float>(digits[i] * 17) / 255.0f
                               : static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    };
    out = Color(channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1.0f);
    return true;
}

std::vector<TextGlyphLayout::Item> TextGlyphLayout::Layout(const Text& text) {
    std::vector<Item> items;
    const Font& font = Font::Default();
    const float size = static_cast<float>(text.fontSize());
    const bool rich = text.supportRichText();
    // Declared outside the line loop, so a colour opened on one line carries on to the next until
    // its closing tag.
    std::vector<Color> colors;
    for (const TextLine& line : text.LayoutLines()) {
        const std::string_view s = line.text;
        float pen = line.x;
        char32_t previous = 0;
        size_t i = 0;
        while (i < s.size()) {
            if (rich && s[i] == '<') {
                const size_t close = s.find('>', i);
                if (close != std::string_view::npos) {
                    const std::string_view tag = s.substr(i, close - i + 1);
                    if (StartsWith(tag, "<sprite=")) {
                        Item item;
                        item.kind = Item::Kind::Sprite;
                        const std::string_view value = Unquote(tag.substr(8, tag.size() - 9));
                        int index = -1;
                        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
                        // The whole value must be a number: "3" gives 3, "3a" gives -1. The item
                        // is kept even then, so it still takes a square of room.
                        item.spriteIndex = error == std::errc() && end == value.data() + value.size() ? index : -1;
                        item.x = pen;
                        item.baseline = line.baseline;
                        item.advance = size;
                        if (!colors.empty()) {
                            item.colored = true;
                            item.color = colors.back();
                        }
                        items.push_back(item);
                        pen += size;
                        previous = 0;
                        i = close + 1;
                        continue;
                    }
                    if (IsZeroWidthTag(tag)) {
                        if (StartsWith(tag, "<color=")) {
                            // A value that can't be read repeats the enclosing colour, or white.
                            // It is pushed all the same, so that its "</color>" pops this entry
                            // and not the outer one.
                            Color c = colors.empty() ? Color::white() : colors.back();
                            ParseColor(tag.substr(7, tag.size() - 8), c);
                            colors.push_back(c);
                        } else if (tag == "</color>" && !colors.empty()) {
                            colors.pop_back();
                        }
                        previous = 0;
                        i = close + 1;
                        continue;
                    }
                }
            }
            const char32_t cp = NextCodepoint(s, i);
            Item item;
            item.codepoint = cp;
            item.advance = font.Advance(cp, previous, size);
            // The kerning with the previous character moves this one; the advance already holds it.
            item.x = pen + (previous ? item.advance - font.Advance(cp, 0, size) : 0.0f);
            item.baseline = line.baseline;
            if (!colors.empty()) {
                item.colored = true;
                item.color = colors.back();
            }
            // With the pen at 20, a plain advance of 10 and a kerned one of 9, the character sits
            // at 19 and the pen moves to 29.
            pen += item.advance;
            previous = cp;
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace Engine
