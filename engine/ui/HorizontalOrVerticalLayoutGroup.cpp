/*
 * Lays out rows and columns with one algorithm, where axis 0 means widths and axis 1 heights.
 * Rebuild makes one pass per axis: SetChildrenAlongAxis gets each child's sizes from ChildSizes,
 * compares the totals with the group's own length and hands every result to SetChildAlongAxis,
 * which alone writes to the children. The axis that matches _vertical is the one the children run
 * along; across it each child is fitted by itself.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Keeps the order of the hierarchy, which becomes the order of the run.
std::vector<RectTransform*> LaidOutChildren(const Transform& t) {
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < t.childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&t.GetChild(i));
        if (child && child->gameObject().activeSelf() && !LayoutUtility::IgnoresLayout(*child)) children.push_back(child);
    }
    return children;
}

Vector2 OwnSize(const RectTransform& rt) { return rt.rect().size(); }
}  // namespace

void HorizontalOrVerticalLayoutGroup::SetPadding(int left, int right, int top, int bottom) {
    _paddingLeft = left;
    _paddingRight = right;
    _paddingTop = top;
    _paddingBottom = bottom;
}

float HorizontalOrVerticalLayoutGroup::Padding(int axis) const {
    return static_cast<float>(axis == 0 ? _paddingLeft + _paddingRight : _paddingTop + _paddingBottom);
}

float HorizontalOrVerticalLayoutGroup::Alignment(int axis) const {
    const int index = static_cast<int>(_childAlignment);
    // The alignment counts row by row through a 3 by 3 grid: index 7 gives 0.5 horizontally (7 % 3
    // = 1) and 1 vertically (7 / 3 = 2).
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                    int axis) const {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    Sizes s;
    if (control) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // With minimum and preferred equal, interpolating between them always gives back the
        // child's own size.
        s.min = s.preferred = OwnSize(child)[axis];
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float HorizontalOrVerticalLayoutGroup::GetTotalMinSize(int axis) const {
    const std::vector<RectTransform*> children = LaidOutChildren(transform());
    // Along the run sizes add up with the spacing; across it the largest child decides. Heights 20
    // and 30 with spacing 5 total 55 in a vertical group but 30 in a horizontal one, before
    // padding.
    const bool along = (axis == 1) == _vertical;
    float total = 0;
    for (const RectTransform* c : children) {
        const float v = ChildSizes(*c, axis).min;
        total = along ? total + v : std::max(total, v);
    }
    if (along && !children.empty()) total += _spacing * static_cast<float>(children.size() - 1);
    return total + Padding(axis);
}

float HorizontalOrVerticalLayoutGroup::GetTotalPreferredSize(int axis) const {
    const std::vector<RectTransform*> children = LaidOutChildren(transform());
    const bool along = (axis == 1) == _vertical;
    float total = 0;
    for (const RectTransform* c : children) {
        const Sizes s = ChildSizes(*c, axis);
        // A minimum above the preferred size counts instead, so this total does not fall below
        // GetTotalMinSize.
        const float v = std::max(s.min, s.preferred);
        total = along ? total + v : std::max(total, v);
    }
    if (along && !children.empty()) total += _spacing * static_cast<float>(children.size() - 1);
    return total + Padding(axis);
}

// Spacing and padding stay out, because flexible sizes are weights for sharing room and not
// lengths.
float HorizontalOrVerticalLayoutGroup::GetTotalFlexibleSize(int axis) const {
    const bool along = (axis == 1) == _vertical;
    float total = 0;
    for (const RectTransform* c : LaidOutChildren(transform())) {
        const float v = ChildSizes(*c, axis).flexible;
        total = along ? total + v : std::max(total, v);
    }
    return total;
}

float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float required) const {
    const auto* self = dynamic_cast<const RectTransform*>(&transform());
    const float size = self ? OwnSize(*self)[axis] : 0;
    // With size 200, padding 10 on each side and a required length of 100, the surplus is 80 and a
    // centred run starts at 10 + 40 = 50. A run that is too long gives a negative surplus and
    // starts before the padding unless the alignment is 0.
    const float surplus = size - required - Padding(axis);
    return static_cast<float>(axis == 0 ? _paddingLeft : _paddingTop) + surplus * Alignment(axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size,
                                                        bool resize) {
    // Both anchors go to one point before the size is written, since sizeDelta equals the size
    // only when the anchors coincide. Without resize the size argument is ignored.
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    if (resize) {
        Vector2 delta = child.sizeDelta();
        delta[axis] = size;
        child.SetSizeDelta(delta);
    }
    // Read after the resize, as the pivot offset depends on the new size: position 30, size 40 and
    // pivot 0.5 give 50 along x and -50 along y.
    const float own = OwnSize(child)[axis];
    Vector2 anchored = child.anchoredPosition();
    // Positions run right along x and down along y from the upper-left corner.
    anchored[axis] = axis == 0 ? position + own * child.pivot().x : -position - own * (1 - child.pivot().y);
    child.SetAnchoredPosition(anchored);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const auto* self = dynamic_cast<const RectTransform*>(&transform());
    if (!self) return;
    const std::vector<RectTransform*> children = LaidOutChildren(transform());
    const float size = OwnSize(*self)[axis];
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const float alignment = Alignment(axis);
    if ((axis == 1) != _vertical) {
        const float inner = size - Padding(axis);
        for (RectTransform* child : children) {
            const Sizes s = ChildSizes(*child, axis);
            // The minimum wins over the room available; above it a flexible child takes the whole
            // inner length and others stop at their preferred size. With inner 80, minimum 20 and
            // preferred 50 the result is 50, or 80 when flexible.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) SetChildAlongAxis(*child, axis, start, required, true);
            else SetChildAlongAxis(*child, axis, start + (required - OwnSize(*child)[axis]) * alignment, 0, false);
        }
        return;
    }
    const float totalMin = GetTotalMinSize(axis), totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    float position = static_cast<float>(axis == 0 ? _paddingLeft : _paddingTop);
    float flexibleMultiplier = 0;
    // Room beyond the preferred total is split by weight: a surplus of 60 over flexible sizes 1
    // and 2 gives a multiplier of 20, so the children grow by 20 and 40. With no flexible child
    // the run moves as a whole; StartOffset adds the padding itself, so it is taken off the total
    // here.
    if (const float surplus = size - totalPreferred; surplus > 0) {
        if (totalFlexible > 0) flexibleMultiplier = surplus / totalFlexible;
        else position = StartOffset(axis, totalPreferred - Padding(axis));
    }
    // Padding and spacing are in both totals and cancel out. With minimum 100, preferred 200 and
    // size 150 each child ends halfway between its two sizes. Equal totals would divide by zero,
    // and a group below the minimum clamps to 0, so the children overflow it.
    const float minToPreferred =
        totalMin != totalPreferred ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0;
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        const float childSize = Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
        if (control) SetChildAlongAxis(*child, axis, position, childSize, true);
        else SetChildAlongAxis(*child, axis, position + (childSize - OwnSize(*child)[axis]) * alignment, 0, false);
        // Moves on by the share, not the child's own size, so a fixed-size child still uses up the
        // whole slot it was aligned in.
        position += childSize + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Rebuild() {
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

}  // namespace Engine
