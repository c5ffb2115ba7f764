// MaskableGraphic: a graphic that the RectMask2D components above it clip (unless maskable is off).
#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return _maskable; }
    void SetMaskable(bool v) { _maskable = v; }

    // The intersection of the enabled masks above; false when nothing clips.
    bool ClipRect(Rect& out) const;

    bool Raycast(Vector2 screenPoint) const override;
    bool RaycastWorld(const Vector3& worldPoint) const override;
    void CollectDraw(std::vector<UIDrawItem>& out) const override;

    template <class A>
    void Serialize(A& a) {
        Graphic::Serialize(a);
        a.Field("maskable", _maskable);
    }

protected:
    UIDrawItem MaskedItem() const;

private:
    bool _maskable = true;
};

}  // namespace Engine
