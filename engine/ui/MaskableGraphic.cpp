#include "engine/ui/MaskableGraphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {

bool MaskableGraphic::ClipRect(Rect& out) const {
    if (!_maskable) return false;
    bool clipped = false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const RectMask2D* mask = t->gameObject().GetComponent<RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const Rect r = mask->worldRect();
        if (!clipped) {
            out = r;
            clipped = true;
        } else {
            const float xMin = std::max(out.xMin(), r.xMin()), yMin = std::max(out.yMin(), r.yMin());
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

UIDrawItem MaskableGraphic::MaskedItem() const {
    UIDrawItem item = BaseItem();
    item.clipped = ClipRect(item.clipRect);
    return item;
}

void MaskableGraphic::CollectDraw(std::vector<UIDrawItem>& out) const {
    if (rectTransform()) out.push_back(MaskedItem());
}

}  // namespace Engine
