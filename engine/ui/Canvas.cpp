/*
 * Keeps a root canvas's rectangle matched to the screen and works out which root and camera a
 * nested canvas depends on. Refresh takes the scale factor from an enabled scaler first, then
 * sizes the rectangle with it. Enabling and disabling add the canvas to the UI module and remove
 * it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIModule.h"

namespace Engine {

// Zero and negative factors are refused because Refresh divides by the stored value.
void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0) {
        Debug::LogError("[Canvas - SetScaleFactor] the scale factor must be positive.");
        return;
    }
    _scaleFactor = factor;
}

// The search starts at the parent so that the canvas cannot find itself.
bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

// Climbs to the top of the hierarchy; the last enabled canvas met wins.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

// Mode and camera are read from the root, so a nested canvas's own settings have no effect here.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->_worldCamera ? root->_worldCamera.get() : Camera::main();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::Refresh() {
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        _scaleFactor = scaler->ComputeScaleFactor();
    if (_renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // On a 1440x2560 screen with factor 2 the size is 720x1280, and the local scale of 2 stretches
    // it back over the screen.
    rt->SetSizeDelta({w / _scaleFactor, h / _scaleFactor});
    rt->SetAnchoredPosition({w * 0.5f, h * 0.5f});
    rt->SetLocalRotation(Quaternion::identity());
    rt->SetLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
}

void Canvas::OnEnable() {
    if (auto* ui = Runtime::Current().FindModule<UIModule>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* ui = Runtime::Current().FindModule<UIModule>()) ui->RemoveCanvas(*this);
}

}  // namespace Engine
