// HorizontalLayoutGroup: lines up the active children of its object from left to right, each at
// its own size, with spacing between them and padding inside the group's rectangle; the row sits
// in the rectangle by childAlignment. Lays out every LateUpdate, or at once with Rebuild().
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class HorizontalLayoutGroup : public Component {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float s) { _spacing = s; }
    int paddingLeft() const { return _paddingLeft; }
    int paddingRight() const { return _paddingRight; }
    int paddingTop() const { return _paddingTop; }
    int paddingBottom() const { return _paddingBottom; }
    void SetPadding(int left, int right, int top, int bottom);
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a) { _childAlignment = a; }
    // The width the children and padding take.
    float preferredWidth() const;

    // Places the children now.
    void Rebuild();
    void LateUpdate() override { Rebuild(); }

    template <class A>
    void Serialize(A& a) {
        a.Field("spacing", _spacing);
        a.Field("paddingLeft", _paddingLeft);
        a.Field("paddingRight", _paddingRight);
        a.Field("paddingTop", _paddingTop);
        a.Field("paddingBottom", _paddingBottom);
        a.Field("childAlignment", _childAlignment);
    }

private:
    float _spacing = 0;
    int _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
