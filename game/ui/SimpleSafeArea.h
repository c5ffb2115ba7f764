// SimpleSafeArea: fits a UI rectangle to the device's safe area, in the units of a canvas laid
// out for a reference resolution. The rectangle is anchored at the canvas's lower-left corner and
// placed and sized from the safe area's pixels times the canvas's pixel-to-unit factor.
//
//   {"type": "SimpleSafeArea", "_rtf": "SafeArea#RectTransform", "_referenceResolution": [720, 1280]}
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::UI {

class SimpleSafeArea : public Quillfern::Util::BehaviourBase {
public:
    // Pixels of slack before a screen counts as narrower than the reference.
    static constexpr float ERROR_TOLERANCE = 1;

    Engine::Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Engine::Vector2 resolution) { _referenceResolution = resolution; }

    Engine::RectTransform* Target() const { return _rtf.get(); }
    void SetTarget(Engine::RectTransform* rtf) { _rtf = rtf; }

    // Fits the rectangle to the current screen's safe area; nothing without a rectangle.
    void Refresh();

    void OnEnable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_autoRefreshAtEnable", _autoRefreshAtEnable);
        a.Field("_rtf", _rtf);
        a.Field("_referenceResolution", _referenceResolution);
    }

private:
    bool _autoRefreshAtEnable = true;
    Engine::Ref<Engine::RectTransform> _rtf;
    Engine::Vector2 _referenceResolution{720, 1280};
};

}  // namespace Slime::UI
