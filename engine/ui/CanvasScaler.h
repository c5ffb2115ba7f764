// CanvasScaler: the scale factor of the canvas on its object. With ScaleWithScreenSize the canvas
// keeps the reference resolution's layout: the factor follows the screen's width, its height, or
// a blend of both (matchWidthOrHeight 0 = width, 1 = height), blended in log space so that a
// screen twice as wide and half as tall balances out at 0.5.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScaleMode.h"

namespace Engine {

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m);
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float f) { _scaleFactor = f; }

    // The factor for the current screen size.
    float ComputeScaleFactor() const;

    template <class A>
    void Serialize(A& a) {
        a.Field("uiScaleMode", _uiScaleMode);
        a.Field("referenceResolution", _referenceResolution);
        a.Field("matchWidthOrHeight", _matchWidthOrHeight);
        a.Field("scaleFactor", _scaleFactor);
    }

private:
    ScaleMode _uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{720, 1280};
    float _matchWidthOrHeight = 0;
    float _scaleFactor = 1;
};

}  // namespace Engine
