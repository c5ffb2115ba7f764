/*
 * Converts the safe area from pixels to canvas units and applies it to the target, on enable or on
 * request; a later screen change needs another Refresh.
 */
#include "game/ui/SimpleSafeArea.h"

#include "engine/math/Rect.h"
#include "engine/ui/Screen.h"

namespace Slime::UI {

void SimpleSafeArea::OnEnable() {
    if (_autoRefreshAtEnable) Refresh();
}

void SimpleSafeArea::Refresh() {
    if (!_rtf) return;
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    const float rx = _referenceResolution.x, ry = _referenceResolution.y;
    const Engine::Rect safe = Engine::Screen::safeArea();

    // The larger ratio wins: 1080x2400 against 720x1280 gives 0.667 and 0.533, so f is 0.667.
    const float a = rx / w, b = ry / h;
    float f;
    if (a < b)
        f = b * w < rx - ERROR_TOLERANCE ? a : b;
    else
        f = a * h < ry - ERROR_TOLERANCE ? b : a;

    _rtf->SetAnchorMin({0, 0});
    _rtf->SetAnchorMax({0, 0});
    _rtf->SetPivot({0, 0});
    _rtf->SetAnchoredPosition({f * safe.x, f * safe.y});
    _rtf->SetSizeDelta({f * safe.width, f * safe.height});
}

}  // namespace Slime::UI
