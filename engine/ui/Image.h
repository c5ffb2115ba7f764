// Image: a sprite (or a plain quad without one) tinted by its colour; a Filled image shows only
// the fillAmount part of itself, cut along its fill method.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// Holds the settings of one drawn image. They are plain state that CollectDraw reads when it is
// called, so a setter needs no rebuild step after it.
class Image : public MaskableGraphic {
public:
    // The reference is to the member itself, so it shows a later SetSprite; copy the Ref to keep
    // the earlier sprite.
    const Ref<Sprite>& sprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }
    ImageType type() const { return _imageType; }
    void SetType(ImageType t) { _imageType = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int v) { _fillOrigin = v; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }

    void CollectDraw(std::vector<UIDrawItem>& out) const override;
    // Handles "fillAmount" here and leaves other property names to the base class.
    bool SetAnimatedFloat(std::string_view property, float value) override;

    template <class A>
    void Serialize(A& a) {
        // The archive gets the members themselves and not the setters, so the clamp in
        // SetFillAmount does not apply to a value it stores.
        MaskableGraphic::Serialize(a);
        a.Field("sprite", _sprite);
        a.Field("imageType", _imageType);
        a.Field("fillMethod", _fillMethod);
        a.Field("fillAmount", _fillAmount);
        a.Field("fillClockwise", _fillClockwise);
        a.Field("fillOrigin", _fillOrigin);
        a.Field("preserveAspect", _preserveAspect);
    }

private:
    // While this is empty, preserveAspect has no effect and the quad keeps its full rectangle.
    Ref<Sprite> _sprite;
    ImageType _imageType = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    // SetFillAmount keeps this within 0 to 1; it survives a change of type and counts again once
    // the type is Filled.
    float _fillAmount = 1;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
};

}  // namespace Engine
