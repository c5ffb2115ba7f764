// LayoutUtility: the minimum, preferred and flexible sizes of a UI element along one axis (0
// horizontal, 1 vertical), as layout groups and content size fitters see it. An enabled
// LayoutElement's non-negative values win; otherwise the element's content answers: a nested
// layout group its children's totals, a text its measured size, an image its sprite's pixel size.
// Without either, every size is 0. The preferred size is never below the minimum.
//
//   float h = LayoutUtility::GetPreferredSize(row, 1);
#pragma once

namespace Engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether a layout group above should leave this element alone.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace Engine
