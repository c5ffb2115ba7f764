/*
 * Start makes one scaling pass through Apply and ignores its result, while other callers can run
 * Apply again after a change of mode or size. ToString and Parse turn the mode into its name and
 * back.
 */
#include "studio/ui/util/UISimpleRectMatchScaler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quillfern::UI::Util {

void UISimpleRectMatchScaler::Start() { Apply(); }

bool UISimpleRectMatchScaler::Apply() {
    auto* own = dynamic_cast<Engine::RectTransform*>(&transform());
    // A cast from a null parent gives null, so the check below also covers an object at the root.
    auto* parent = dynamic_cast<Engine::RectTransform*>(transform().parent());
    if (!own || !parent) {
        Engine::Debug::LogError("[UISimpleRectMatchScaler.Start] " + gameObject().name() +
                                " needs a UI rectangle of its own and a parent with one.");
        return false;
    }
    const Engine::Vector2 p = parent->rect().size();
    const Engine::Vector2 s = own->rect().size();
    float scale = 1;
    switch (_matchMode) {
        case EMatchMode::Width: scale = p.x / s.x; break;
        case EMatchMode::Height: scale = p.y / s.y; break;
        case EMatchMode::Expand: scale = s.x - p.x < s.y - p.y ? p.y / s.y : p.x / s.x; break;
    }
    // The factor replaces the old local scale: in Width mode a 200 wide rectangle under a 300 wide
    // parent gets 1.5 on each axis.
    own->SetLocalScale({scale, scale, scale});
    return true;
}

std::string_view ToString(UISimpleRectMatchScaler::EMatchMode mode) {
    switch (mode) {
        case UISimpleRectMatchScaler::EMatchMode::Width: return "Width";
        case UISimpleRectMatchScaler::EMatchMode::Height: return "Height";
        case UISimpleRectMatchScaler::EMatchMode::Expand: return "Expand";
    }
    return "";
}

// The match is case-sensitive, and an unknown name leaves out as it was.
bool Parse(std::string_view text, UISimpleRectMatchScaler::EMatchMode& out) {
    for (auto mode : EnumValues(out)) {
        if (ToString(mode) == text) {
            out = mode;
            return true;
        }
    }
    return false;
}

}  // namespace Quillfern::UI::Util
