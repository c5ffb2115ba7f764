/*
 * Walks from the graphic's own transform up to the root and lets each active mask narrow where the
 * graphic draws and takes pointers. Screen raycasts and draw items share the intersected rectangle
 * from ClipRect, while world raycasts test the point against each mask separately.
 */
#include "engine/ui/MaskableGraphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool MaskableGraphic::ClipRect(Rect& out) const {
    if (!_maskable) return false;
    bool clipped = false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const RectMask2D* mask = t->gameObject().GetComponent<RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const Rect r = mask->worldRect();
        // The first mask replaces whatever the caller had in out; when no mask is found, out stays
        // untouched.
        if (!clipped) {
            out = r;
            clipped = true;
        } else {
            const float xMin = std::max(out.xMin(), r.xMin()), yMin = std::max(out.yMin(), r.yMin());
            // Raising each maximum to at least its minimum keeps separate masks from giving a
            // negative size: x ranges 0 to 10 and 20 to 30 become 20 to 20.
            out = Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(out.xMax(), r.xMax())),
                                   std::max(yMin, std::min(out.yMax(), r.yMax())));
        }
    }
    return clipped;
}

bool MaskableGraphic::Raycast(Vector2 screenPoint) const {
    Rect clip;
    if (ClipRect(clip) && !clip.Contains(screenPoint)) return false;
    return Graphic::Raycast(screenPoint);
}

bool MaskableGraphic::RaycastWorld(const Vector3& worldPoint) const {
    if (_maskable)
        for (const Transform* t = &transform(); t; t = t->parent()) {
            const RectMask2D* mask = t->gameObject().GetComponent<RectMask2D>();
            const auto* rt = dynamic_cast<const RectTransform*>(t);
            // The point is tested in each mask's local space, so tilted masks work without an
            // axis-aligned intersection.
            if (mask && mask->isActiveAndEnabled() && rt && !rt->ContainsWorldPosition(worldPoint)) return false;
        }
    return Graphic::RaycastWorld(worldPoint);
}

UIDrawItem MaskableGraphic::MaskedItem() const {
    UIDrawItem item = BaseItem();
    item.clipped = ClipRect(item.clipRect);
    return item;
}

void MaskableGraphic::CollectDraw(std::vector<UIDrawItem>& out) const {
    if (rectTransform()) out.push_back(MaskedItem());
}

}  // namespace Engine
