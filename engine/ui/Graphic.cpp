/*
 * Supplies what UI elements share for drawing and hit testing: final colour, world corners and
 * rectangle tests. CollectDraw appends the item made by BaseItem, which derived classes can also
 * build on. Without a RectTransform a graphic is neither hit nor drawn by these defaults.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

// Group alpha fades only the alpha channel: colour 0.5, tint 1 and groups 0.5 give 0.25.
Color Graphic::EffectiveColor() const {
    Color c = _color * _tint;
    c.a *= CanvasGroup::EffectiveAlpha(transform());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(screenPoint);
}

bool Graphic::RaycastWorld(const Vector3& worldPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPosition(worldPoint);
}

UIDrawItem Graphic::BaseItem() const {
    UIDrawItem item;
    if (const RectTransform* rt = rectTransform()) item.corners = rt->GetWorldCorners();
    item.color = EffectiveColor();
    // The const_cast is needed because the item holds a non-const reference.
    item.graphic = Ref<Graphic>(const_cast<Graphic*>(this));
    return item;
}

void Graphic::CollectDraw(std::vector<UIDrawItem>& out) const {
    if (rectTransform()) out.push_back(BaseItem());
}

// Writes the graphic's own colour and leaves the tint alone; "alpha" is a second name for
// "color.a".
bool Graphic::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "color.r") _color.r = value;
    else if (property == "color.g") _color.g = value;
    else if (property == "color.b") _color.b = value;
    else if (property == "color.a" || property == "alpha") _color.a = value;
    else return false;
    return true;
}

}  // namespace Engine
