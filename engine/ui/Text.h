// Text: a run of UTF-8 text drawn in the default font at fontSize pixels, aligned in its rectangle
// and wrapped at its width (or left to overflow). Rich text: "<sprite=N>" shows sprite N of the
// text's sprite sheet (the sprite asset's, when set), one em wide; <b>, <i>, <color=...>, <size=...> and their closing tags take
// no room. preferredWidth / preferredHeight are measured with the font's real metrics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSheet.h"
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
    // The sprites "<sprite=N>" shows, by index N: the sprite asset's when one is set, else the
    // list given sprite by sprite.
    const std::vector<Ref<Sprite>>& spriteSheet() const { return _spriteAsset ? _spriteAsset->sprites() : _spriteSheet; }
    void SetSpriteSheet(std::vector<Ref<Sprite>> sprites) { _spriteSheet = std::move(sprites); }
    SpriteSheet* spriteAsset() const { return _spriteAsset.get(); }
    void SetSpriteAsset(SpriteSheet* sheet) { _spriteAsset = Ref<SpriteSheet>(sheet); }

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
        a.Field("spriteSheet", _spriteSheet);
        a.Field("spriteAsset", _spriteAsset);
    }

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrapping = true;
    bool _richText = true;
    std::vector<Ref<Sprite>> _spriteSheet;
    Ref<SpriteSheet> _spriteAsset;
};

}  // namespace Engine
