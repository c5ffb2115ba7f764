/*
 * Reduces the mask's four world corners to the smallest axis-aligned rectangle around them, so a
 * rotated mask clips to its bounds and not to its outline; without a RectTransform the result is a
 * default Rect.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

Rect RectMask2D::worldRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt) return {};
    const auto corners = rt->GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace Engine
