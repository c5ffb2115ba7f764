/*
 * Turns the screen size and a reference resolution into one canvas scale factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Screen.h"

namespace Engine {

void CanvasScaler::SetMatchWidthOrHeight(float m) { _matchWidthOrHeight = Mathf::Clamp01(m); }

float CanvasScaler::ComputeScaleFactor() const {
    // A zero or negative reference side would break the division and logarithm below, so the fixed
    // factor is used.
    if (_uiScaleMode == ScaleMode::ConstantPixelSize || _referenceResolution.x <= 0 || _referenceResolution.y <= 0)
        return _scaleFactor > 0 ? _scaleFactor : 1;
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / _referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / _referenceResolution.y);
    // A 1440x1280 screen against 720x1280 gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
    const float blended = logWidth + (logHeight - logWidth) * Mathf::Clamp01(_matchWidthOrHeight);
    return std::exp2(blended);
}

}  // namespace Engine
