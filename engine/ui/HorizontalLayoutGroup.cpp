/*
 * Places the active RectTransform children of a group side by side from left to right without
 * changing their sizes. Rebuild measures the whole run through preferredWidth, turns the alignment
 * into two fractions and then walks the children with a running x. Both take their children from
 * LaidOutChildren, so the width that was measured belongs to the same children that are placed.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
std::vector<RectTransform*> LaidOutChildren(const Transform& t) {
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < t.childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&t.GetChild(i));
        if (child && child->gameObject().activeSelf()) children.push_back(child);
    }
    return children;
}
}  // namespace

void HorizontalLayoutGroup::SetPadding(int left, int right, int top, int bottom) {
    _paddingLeft = left;
    _paddingRight = right;
    _paddingTop = top;
    _paddingBottom = bottom;
}

float HorizontalLayoutGroup::preferredWidth() const {
    const std::vector<RectTransform*> children = LaidOutChildren(transform());
    float width = static_cast<float>(_paddingLeft + _paddingRight);
    for (const RectTransform* child : children) width += child->rect().width;
    // There is one gap fewer than there are children; the empty check keeps the unsigned size() -
    // 1 from wrapping round.
    if (!children.empty()) width += _spacing * static_cast<float>(children.size() - 1);
    return width;
}

void HorizontalLayoutGroup::Rebuild() {
    const auto* self = dynamic_cast<const RectTransform*>(&transform());
    if (!self) return;
    const Rect area = self->rect();
    const int index = static_cast<int>(_childAlignment);
    // The alignment counts row by row through a 3 by 3 grid: index 5 is column 2 of row 1, so h is
    // 1 and v is 0.5.
    const float h = static_cast<float>(index % 3) * 0.5f, v = static_cast<float>(index / 3) * 0.5f;
    const float innerHeight = area.height - static_cast<float>(_paddingTop + _paddingBottom);
    // preferredWidth() already holds both paddings, so only the free room is shared out; a run
    // wider than the group makes it negative and moves the start left when h is above 0.
    float x = static_cast<float>(_paddingLeft) + (area.width - preferredWidth()) * h;
    for (RectTransform* child : LaidOutChildren(transform())) {
        const Rect r = child->rect();
        const float top = static_cast<float>(_paddingTop) + (innerHeight - r.height) * v;
        // Anchored at the group's upper-left corner: positions are offsets from it.
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetAnchoredPosition({x - r.xMin(), -top - r.yMax()});
        x += r.width + _spacing;
    }
}

}  // namespace Engine
