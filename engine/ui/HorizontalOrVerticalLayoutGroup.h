// HorizontalOrVerticalLayoutGroup: the shared body of the horizontal and vertical layout groups.
// The active children of the object (less those whose LayoutElement ignores layout) are lined up
// along the group's axis with spacing between them and padding inside the group's rectangle.
//
// Along each axis a child either keeps its own size (childControlWidth / Height off) or is sized by
// the group from its minimum, preferred and flexible sizes (LayoutUtility): between minimum and
// preferred as room allows, and any room left over goes to flexible children in proportion.
// childForceExpandWidth / Height make every child at least flexible 1, so the children share the
// whole length between them (a fixed-size child is then placed inside its share by
// childAlignment). Across the axis a child fills the inner rectangle when it is flexible and
// controlled, else takes its preferred (or own) size; where the children leave room, the run sits
// by childAlignment.
//
// Children are anchored at the group's upper-left corner. The UI module lays out every canvas
// before pointer events and before drawing, parents before children; Rebuild() does it at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

class HorizontalOrVerticalLayoutGroup : public Component {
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
    bool childControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool v) { _childControlWidth = v; }
    bool childControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool v) { _childControlHeight = v; }
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool v) { _childForceExpandWidth = v; }
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool v) { _childForceExpandHeight = v; }

    // Totals of the children and padding along an axis (0 horizontal, 1 vertical).
    float GetTotalMinSize(int axis) const;
    float GetTotalPreferredSize(int axis) const;
    float GetTotalFlexibleSize(int axis) const;
    float preferredWidth() const { return GetTotalPreferredSize(0); }
    float preferredHeight() const { return GetTotalPreferredSize(1); }

    // Places (and, where controlled, sizes) the children now: widths first, then heights, so a
    // wrapped text is measured at the width it was given.
    void Rebuild();

    template <class A>
    void Serialize(A& a) {
        a.Field("spacing", _spacing);
        a.Field("paddingLeft", _paddingLeft);
        a.Field("paddingRight", _paddingRight);
        a.Field("paddingTop", _paddingTop);
        a.Field("paddingBottom", _paddingBottom);
        a.Field("childAlignment", _childAlignment);
        a.Field("childControlWidth", _childControlWidth);
        a.Field("childControlHeight", _childControlHeight);
        a.Field("childForceExpandWidth", _childForceExpandWidth);
        a.Field("childForceExpandHeight", _childForceExpandHeight);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    float Padding(int axis) const;
    float Alignment(int axis) const;
    // Where a run of `required` length (padding excluded) starts from the leading edge.
    float StartOffset(int axis, float required) const;
    void SetChildrenAlongAxis(int axis);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size, bool resize);

    bool _vertical;
    float _spacing = 0;
    int _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _childControlWidth = false, _childControlHeight = false;
    bool _childForceExpandWidth = false, _childForceExpandHeight = false;
};

}  // namespace Engine
