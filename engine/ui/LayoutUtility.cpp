/*
 * Sends the three size queries through Get, which tries the override of an enabled LayoutElement
 * and falls back to Content when that value is negative. The choice is made separately for each
 * kind and axis, so an element can fix its height and still take its width from its content.
 * Nothing is kept between calls, so each query looks the components up again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
enum class Kind { Min, Preferred, Flexible };

const LayoutElement* ElementOf(const RectTransform& rect) {
    const auto* e = rect.gameObject().GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

// A negative result means there is no override, and the final return gives the same answer for a
// kind outside the enum.
float Override(const LayoutElement& e, Kind kind, int axis) {
    switch (kind) {
        case Kind::Min: return axis == 0 ? e.minWidth() : e.minHeight();
        case Kind::Preferred: return axis == 0 ? e.preferredWidth() : e.preferredHeight();
        case Kind::Flexible: return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    }
    return -1;
}

// What the element's own content asks for.
float Content(const RectTransform& rect, Kind kind, int axis) {
    const GameObject& go = rect.gameObject();
    // An enabled group ends the search even when its totals are 0, so a Text or Image on the same
    // object is not asked.
    if (const auto* group = go.GetComponent<HorizontalOrVerticalLayoutGroup>(); group && group->enabled()) {
        if (kind == Kind::Min) return group->GetTotalMinSize(axis);
        if (kind == Kind::Preferred) return group->GetTotalPreferredSize(axis);
        return group->GetTotalFlexibleSize(axis);
    }
    // Text and images supply a preferred size only; their minimum and flexible sizes stay 0.
    if (kind != Kind::Preferred) return 0;
    if (const auto* text = go.GetComponent<Text>(); text && text->enabled())
        return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    if (const auto* image = go.GetComponent<Image>(); image && image->enabled() && image->sprite())
        return static_cast<float>(axis == 0 ? image->sprite()->width() : image->sprite()->height());
    return 0;
}

float Get(const RectTransform& rect, Kind kind, int axis) {
    if (const LayoutElement* e = ElementOf(rect)) {
        const float v = Override(*e, kind, axis);
        // Zero counts as a set value: a preferred width of 0 hides a sprite 200 wide, while -1
        // lets the 200 through.
        if (v >= 0) return v;
    }
    return Content(rect, kind, axis);
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return Get(rect, Kind::Min, axis); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // A minimum of 80 with a preferred size of 50 gives 80.
    return std::max(Get(rect, Kind::Min, axis), Get(rect, Kind::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return Get(rect, Kind::Flexible, axis); }

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* e = ElementOf(rect);
    return e && e->ignoreLayout();
}

}  // namespace Engine
