// Canvas: the root of a UI tree. A screen-space overlay canvas covers the screen: its rectangle is
// the screen size divided by the scale factor and its world units are screen pixels, so world
// corners of its elements are screen positions. Canvases draw and take pointers in sortingOrder
// (higher on top); elements of one canvas in hierarchy order (later siblings on top).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RenderMode.h"

namespace Engine {

class RectTransform;

class Canvas : public Component {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Set by a CanvasScaler on the same object when there is one.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // Fits an overlay root canvas to the screen; the UI module calls this before input and drawing.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("renderMode", _renderMode);
        a.Field("sortingOrder", _sortingOrder);
    }

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    float _scaleFactor = 1;
};

}  // namespace Engine
