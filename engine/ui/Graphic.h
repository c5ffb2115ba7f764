// Graphic: the base of every UI element that draws: a colour, whether it takes pointers
// (raycastTarget), and the canvas it belongs to. Selectables tint it (pressed, disabled) on top of
// its own colour; canvas groups above fade it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatedPropertyTarget.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIDrawItem.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public AnimatedPropertyTarget {
public:
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    // The selectable transition's colour, multiplied with color().
    const Color& tintColor() const { return _tint; }
    void SetTintColor(const Color& c) { _tint = c; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Colour, tint and the alpha of the canvas groups above.
    Color EffectiveColor() const;

    // Whether a screen point (overlay canvas world units) hits this graphic, masks included.
    virtual bool Raycast(Vector2 screenPoint) const;
    // Whether a point on a world-space canvas's plane hits this graphic, masks included.
    virtual bool RaycastWorld(const Vector3& worldPoint) const;
    // Appends what the renderer draws for this graphic.
    virtual void CollectDraw(std::vector<UIDrawItem>& out) const;

    bool SetAnimatedFloat(std::string_view property, float value) override;

    template <class A>
    void Serialize(A& a) {
        a.Field("color", _color);
        a.Field("raycastTarget", _raycastTarget);
    }

protected:
    UIDrawItem BaseItem() const;

private:
    Color _color = Color::white();
    Color _tint = Color::white();
    bool _raycastTarget = true;
};

}  // namespace Engine
