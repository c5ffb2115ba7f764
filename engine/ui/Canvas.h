// Canvas: the root of a UI tree. A screen-space overlay canvas covers the screen: its rectangle is
// the screen size divided by the scale factor and its world units are screen pixels, so world
// corners of its elements are screen positions. Canvases draw and take pointers in sortingOrder
// (higher on top); elements of one canvas in hierarchy order (later siblings on top). A canvas
// nested in another draws with its root unless it overrides sorting: then it and what lies below
// it take their own place among the canvases, by its own sortingOrder.
//
// A world-space (or screen-space camera) canvas takes pointers through its event camera
// (worldCamera, the main camera when none is set): the pointer's ray is cut with the canvas's
// plane and the hit point tested against its elements.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RenderMode.h"

namespace Engine {

class RectTransform;

class Canvas : public Component {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Only nested canvases use it; a root canvas always has its own order.
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool v) { _overrideSorting = v; }
    Camera* worldCamera() const { return _worldCamera.get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = Ref<Camera>(camera); }
    // The camera pointer rays come from: none for an overlay canvas.
    Camera* eventCamera() const;
    // Set by a CanvasScaler on the same object when there is one.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    bool isRootCanvas() const;
    // The topmost canvas above (itself for a root canvas).
    Canvas* rootCanvas() const;
    // A root canvas, or a nested one that overrides sorting: it is drawn and hit on its own.
    bool sortsOnItsOwn() const { return isRootCanvas() || _overrideSorting; }
    RectTransform* rectTransform() const;

    // Fits an overlay root canvas to the screen; the UI module calls this before input and drawing.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("renderMode", _renderMode);
        a.Field("sortingOrder", _sortingOrder);
        a.Field("overrideSorting", _overrideSorting);
        a.Field("worldCamera", _worldCamera);
    }

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Ref<Camera> _worldCamera;
    float _scaleFactor = 1;
};

}  // namespace Engine
