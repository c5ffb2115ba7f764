// TextGlyphLayout: where each character and inline sprite of a Text goes, from the Text's own
// line layout (Text::LayoutLines), so what is drawn is what was measured: the same face, sizes,
// kerning and line breaks. Positions are in the text's rectangle, in its local units: x from the
// left edge, baseline from the top edge downwards. "<color=#RRGGBB>" / "#RRGGBBAA" tags colour
// the characters up to the matching "</color>"; other rich-text tags take no room and change
// nothing drawn.
//
//   for (const TextGlyphLayout::Item& g : TextGlyphLayout::Layout(text)) draw g at (g.x, g.baseline)
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class Text;

class TextGlyphLayout {
public:
    struct Item {
        enum class Kind { Glyph, Sprite } kind = Kind::Glyph;
        char32_t codepoint = 0;
        int spriteIndex = -1;
        float x = 0;         // pen position
        float baseline = 0;  // from the rectangle's top edge, downwards
        float advance = 0;
        bool colored = false;  // inside a <color> tag: `color` replaces the text's colour
        Color color = Color::white();
    };

    static std::vector<Item> Layout(const Text& text);
    // One code point from `text` at `position`, which moves past it; malformed bytes read as
    // U+FFFD one byte at a time.
    static char32_t NextCodepoint(std::string_view text, size_t& position);
    // "#RGB", "#RRGGBB" or "#RRGGBBAA" and a few colour names; false for anything else.
    static bool ParseColor(std::string_view text, Color& out);
};

}  // namespace Engine
