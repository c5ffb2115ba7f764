// Text: a run of UTF-8 text drawn in the default font at fontSize pixels, aligned in its rectangle
// and wrapped at its width (or left to overflow). Rich text: "<sprite=N>" shows sprite N of the
// text's sprite sheet, one em wide; <b>, <i>, <color=...>, <size=...> and their closing tags take
// no room. preferredWidth / preferredHeight are measured with the font's real metrics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLine.h"

namespace Engine {

class Text : public MaskableGraphic {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    // Wrap at the rectangle's width; otherwise lines break only at '\n'.
    bool wrapping() const { return _wrapping; }
    void SetWrapping(bool wrap) { _wrapping = wrap; }
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool v) { _richText = v; }

    // The width of the longest line, unwrapped.
    float preferredWidth() const;
    // The height of all lines as wrapped at the current width.
    float preferredHeight() const;
    // Lines as drawn in the current rectangle.
    std::vector<TextLine> LayoutLines() const;
    // Lines broken at `maxWidth` (no limit when negative), without placement.
    std::vector<TextLine> BreakLines(float maxWidth) const;

    template <class A>
    void Serialize(A& a) {
        MaskableGraphic::Serialize(a);
        a.Field("text", _text);
        a.Field("fontSize", _fontSize);
        a.Field("alignment", _alignment);
        a.Field("wrapping", _wrapping);
        a.Field("richText", _richText);
    }

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrapping = true;
    bool _richText = true;
};

}  // namespace Engine
