// UISimpleRectMatchScaler: scales its rectangle uniformly, once at start, to fit its parent's
// width, its height, or (Expand) whichever leaves no gap.
#pragma once

#include <array>
#include <string_view>

#include "studio/util/BehaviourBase.h"

namespace Quillfern::UI::Util {

class UISimpleRectMatchScaler : public Quillfern::Util::BehaviourBase {
public:
    enum class EMatchMode { Width = 0, Height = 1, Expand = 2 };

    EMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(EMatchMode mode) { _matchMode = mode; }
    // Scales now; false (logged) without the two rectangles.
    bool Apply();

    void Start() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_matchMode", _matchMode);
    }

private:
    EMatchMode _matchMode = EMatchMode::Expand;
};

constexpr std::array<UISimpleRectMatchScaler::EMatchMode, 3> EnumValues(UISimpleRectMatchScaler::EMatchMode) {
    return {UISimpleRectMatchScaler::EMatchMode::Width, UISimpleRectMatchScaler::EMatchMode::Height,
            UISimpleRectMatchScaler::EMatchMode::Expand};
}
std::string_view ToString(UISimpleRectMatchScaler::EMatchMode mode);
bool Parse(std::string_view text, UISimpleRectMatchScaler::EMatchMode& out);

}  // namespace Quillfern::UI::Util
