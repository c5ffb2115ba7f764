// SafeAreaFitter: anchors its rectangle to the device's safe area along the chosen edges, and
// follows the safe area when it changes (rotation, a resized window).
//
// Inner mode keeps the rectangle inside the safe area on the chosen edges. Outer mode covers what
// the safe area leaves out: with only Top, the strip above the safe area (behind a notch); with
// both edges of an axis, the safe range itself.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::UI {

class SafeAreaFitter : public Quillfern::Util::BehaviourBase {
public:
    enum class AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

    bool IsOuter() const { return isOuter; }
    void SetIsOuter(bool outer) { isOuter = outer; }
    AreaType Type() const { return type; }
    void SetType(AreaType t) { type = t; }
    // Anchors from the current safe area, whether or not it changed.
    void Apply();

    void Awake() override;
    void LateUpdate() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("isOuter", isOuter);
        a.Field("type", type);
    }

private:
    bool Has(AreaType flag) const;
    void Refresh();

    bool isOuter = false;
    AreaType type = AreaType::Vertical;
    Engine::Ref<Engine::RectTransform> _rtf;
    Engine::Rect lastSafeArea;
    bool _hasLast = false;
};

constexpr std::array<SafeAreaFitter::AreaType, 7> EnumValues(SafeAreaFitter::AreaType) {
    return {SafeAreaFitter::AreaType::None,      SafeAreaFitter::AreaType::Top,  SafeAreaFitter::AreaType::Bottom,
            SafeAreaFitter::AreaType::Vertical,  SafeAreaFitter::AreaType::Left, SafeAreaFitter::AreaType::Right,
            SafeAreaFitter::AreaType::Horizontal};
}
// The name of a named value; "" for other combinations of flags (content writes those as numbers).
std::string_view ToString(SafeAreaFitter::AreaType type);
bool Parse(std::string_view text, SafeAreaFitter::AreaType& out);

}  // namespace Quillfern::UI
