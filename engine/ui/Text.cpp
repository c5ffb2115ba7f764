/*
 * Splits a string into lines that fit a width and places them in the text's rectangle. Tokenize
 * turns the string into units, BreakLines measures them with the default font and wraps at spaces,
 * and LayoutLines adds each line's x and baseline from the alignment. The preferred sizes use the
 * same BreakLines, so they agree with the layout. Units hold views into the string, which must
 * stay unchanged while they are in use.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// One unit of layout: a character, a sprite, a tag that takes no room, or a line break.
struct Unit {
    // A Tag has no width, but its source still goes into the line's text, so the markup survives
    // wrapping.
    enum class Kind { Glyph, Sprite, Tag, Break } kind = Kind::Glyph;
    char32_t codepoint = 0;
    std::string_view source;
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Decodes one UTF-8 sequence; malformed bytes read as U+FFFD, one byte at a time.
char32_t DecodeUtf8(std::string_view s, size_t& length) {
    // The view must not be empty, as the first byte is read without a check.
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    length = 1;
    if (c < 0x80) return c;
    // The number of bytes that follow the first: 1, 2 or 3, or -1 for a byte that cannot start a
    // sequence.
    const int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? (c < 0xF0 ? 2 : -1) : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || s.size() < static_cast<size_t>(extra) + 1) return 0xFFFD;
    // The mask keeps the first byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82
    // AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        // length is still 1 here, so the caller goes on with the very next byte and loses no valid
        // character after the bad one.
        if ((b(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    length = static_cast<size_t>(extra) + 1;
    return cp;
}

// A '<' that has no '>' after it, or starts a tag not known here, falls through and is shown as
// ordinary characters. With richText off, that holds for all tags.
std::vector<Unit> Tokenize(std::string_view text, bool richText) {
    static constexpr std::string_view kZeroWidthTags[] = {"<b>", "</b>", "<i>", "</i>", "<color=", "</color>",
                                                          "<size=", "</size>"};
    std::vector<Unit> units;
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (richText && rest[0] == '<') {
            const size_t close = rest.find('>');
            if (close != std::string_view::npos) {
                const std::string_view tag = rest.substr(0, close + 1);
                if (StartsWith(tag, "<sprite=")) {
                    units.push_back({Unit::Kind::Sprite, 0, tag});
                    i += tag.size();
                    continue;
                }
                if (std::any_of(std::begin(kZeroWidthTags), std::end(kZeroWidthTags),
                                [&](std::string_view t) { return StartsWith(tag, t); })) {
                    units.push_back({Unit::Kind::Tag, 0, tag});
                    i += tag.size();
                    continue;
                }
            }
        }
        if (rest[0] == '\n') {
            units.push_back({Unit::Kind::Break, '\n', rest.substr(0, 1)});
            ++i;
            continue;
        }
        size_t length = 1;
        const char32_t cp = DecodeUtf8(rest, length);
        units.push_back({Unit::Kind::Glyph, cp, rest.substr(0, length)});
        i += length;
    }
    return units;
}

}  // namespace

// A negative maxWidth turns wrapping off, leaving just the explicit line breaks.
std::vector<TextLine> Text::BreakLines(float maxWidth) const {
    const Font& font = Font::Default();
    const float size = static_cast<float>(_fontSize);
    const std::vector<Unit> units = Tokenize(_text, _richText);
    // Starting with one line means an empty text still has one, and so the height of one line.
    std::vector<TextLine> lines(1);
    char32_t previous = 0;
    size_t lineStart = 0;  // unit index where the current line starts
    // npos means the current line has no space to break at; a word wider than maxWidth then stays
    // whole and runs over.
    size_t lastSpace = std::string::npos;
    std::vector<float> widths(units.size(), 0);
    // Re-measures units [from, to) into a fresh line.
    const auto rebuild = [&](size_t from, size_t to) {
        TextLine line;
        char32_t prev = 0;
        for (size_t k = from; k < to; ++k) {
            line.text += units[k].source;
            // Glyphs are measured again because an advance depends on the character before, and
            // the first one of a line has none.
            line.width += units[k].kind == Unit::Kind::Glyph ? font.Advance(units[k].codepoint, prev, size) : widths[k];
            prev = units[k].kind == Unit::Kind::Glyph ? units[k].codepoint : 0;
        }
        return line;
    };
    for (size_t k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        if (u.kind == Unit::Kind::Break) {
            lines.emplace_back();
            lineStart = k + 1;
            lastSpace = std::string::npos;
            previous = 0;
            continue;
        }
        float w = 0;
        if (u.kind == Unit::Kind::Glyph) w = font.Advance(u.codepoint, previous, size);
        else if (u.kind == Unit::Kind::Sprite) w = size;
        widths[k] = u.kind == Unit::Kind::Glyph ? font.Advance(u.codepoint, 0, size) : w;
        // A sprite or tag clears the previous character, so the next glyph is measured as if it
        // came first.
        previous = u.kind == Unit::Kind::Glyph ? u.codepoint : 0;
        const bool isSpace = u.kind == Unit::Kind::Glyph && u.codepoint == ' ';
        // A space does not start a new line itself, so it may hang past the edge until the next
        // word needs room.
        if (maxWidth >= 0 && !isSpace && lines.back().width + w > maxWidth && lastSpace != std::string::npos) {
            // Break at the last space: the words after it move to the next line.
            lines.back() = rebuild(lineStart, lastSpace);
            // The space at the break belongs to neither line. If the 'd' of "ab cd" does not fit,
            // the old line becomes "ab", the new one starts as "c", and 'd' is added below.
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
            lines.push_back(rebuild(lineStart, k));
            previous = 0;
            // The width found above was for the old line, so the unit is measured again for its
            // place in the new one.
            w = u.kind == Unit::Kind::Glyph ? font.Advance(u.codepoint, k > lineStart ? units[k - 1].codepoint : 0, size) : w;
        }
        if (isSpace) lastSpace = k;
        lines.back().text += u.source;
        lines.back().width += w;
    }
    return lines;
}

float Text::preferredWidth() const {
    float width = 0;
    for (const TextLine& line : BreakLines(-1)) width = std::max(width, line.width);
    return width;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // Without a rectangle there is no width to wrap to, so the lines are counted unwrapped.
    const float maxWidth = _wrapping && rt ? rt->rect().width : -1;
    return static_cast<float>(BreakLines(maxWidth).size()) * Font::Default().LineHeight(static_cast<float>(_fontSize));
}

std::vector<TextLine> Text::LayoutLines() const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    std::vector<TextLine> lines = BreakLines(_wrapping ? r.width : -1);
    const Font& font = Font::Default();
    const float size = static_cast<float>(_fontSize);
    const float lineHeight = font.LineHeight(size);
    const int index = static_cast<int>(_alignment);
    // The alignment's number is read as a cell of a 3 x 3 grid, so the enum's order matters. Index
    // 5 gives h = 1 and v = 0.5: lines against the right edge, the block halfway down.
    const float h = static_cast<float>(index % 3) * 0.5f, v = static_cast<float>(index / 3) * 0.5f;
    // Text taller than the rectangle makes this negative unless v is 0; at v = 0.5 it sticks out
    // equally above and below.
    const float top = (r.height - lineHeight * static_cast<float>(lines.size())) * v;
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i].x = (r.width - lines[i].width) * h;
        // Baselines count down from the rectangle's top, the first one an ascent below the block's
        // top.
        lines[i].baseline = top + font.Ascent(size) + lineHeight * static_cast<float>(i);
    }
    return lines;
}

}  // namespace Engine
