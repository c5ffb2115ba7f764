/*
 * Turns the screen's safe area into anchors, as fractions of the screen size, for the object's own
 * rectangle. Awake finds the rectangle and applies once; LateUpdate then compares the safe area
 * with the last one seen and calls Apply only when it differs. A change of type or isOuter alone
 * is not noticed there, so it needs its own call to Apply.
 */
#include "studio/ui/SafeAreaFitter.h"

#include "engine/ui/Screen.h"

namespace Quillfern::UI {

// The values are bit flags: Vertical is 3, so it answers yes to both Top (1) and Bottom (2).
bool SafeAreaFitter::Has(AreaType flag) const { return (static_cast<int>(type) & static_cast<int>(flag)) != 0; }

void SafeAreaFitter::Awake() {
    _rtf = dynamic_cast<Engine::RectTransform*>(&transform());
    Refresh();
}

void SafeAreaFitter::LateUpdate() { Refresh(); }

void SafeAreaFitter::Refresh() {
    const Engine::Rect safe = Engine::Screen::safeArea();
    // _hasLast lets the first call through even if the safe area equals the initial lastSafeArea.
    if (_hasLast && safe == lastSafeArea) return;
    Apply();
}

void SafeAreaFitter::Apply() {
    const Engine::Rect safe = Engine::Screen::safeArea();
    lastSafeArea = safe;
    _hasLast = true;
    if (!_rtf) return;
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    const float left = safe.xMin() / w, right = safe.xMax() / w;
    const float bottom = safe.yMin() / h, top = safe.yMax() / h;

    // On a screen 2000 high with a safe area from y 100 to 1900, bottom is 0.05 and top 0.95. An
    // edge without its flag stays at the parent's own edge, 0 or 1.
    Engine::Vector2 min{Has(AreaType::Left) ? left : 0, Has(AreaType::Bottom) ? bottom : 0};
    Engine::Vector2 max{Has(AreaType::Right) ? right : 1, Has(AreaType::Top) ? top : 1};
    if (isOuter) {
        // One edge of an axis: the strip the safe area leaves out on that side.
        if (Has(AreaType::Left) != Has(AreaType::Right)) {
            min.x = Has(AreaType::Left) ? 0 : right;
            max.x = Has(AreaType::Left) ? left : 1;
        }
        // With the numbers above, Top alone gives 0.95 to 1 and Bottom alone 0 to 0.05. With both
        // flags or neither the inner values stand.
        if (Has(AreaType::Bottom) != Has(AreaType::Top)) {
            min.y = Has(AreaType::Bottom) ? 0 : top;
            max.y = Has(AreaType::Bottom) ? bottom : 1;
        }
    }
    _rtf->SetAnchorMin(min);
    _rtf->SetAnchorMax(max);
}

std::string_view ToString(SafeAreaFitter::AreaType type) {
    switch (type) {
        case SafeAreaFitter::AreaType::None: return "None";
        case SafeAreaFitter::AreaType::Top: return "Top";
        case SafeAreaFitter::AreaType::Bottom: return "Bottom";
        case SafeAreaFitter::AreaType::Vertical: return "Vertical";
        case SafeAreaFitter::AreaType::Left: return "Left";
        case SafeAreaFitter::AreaType::Right: return "Right";
        case SafeAreaFitter::AreaType::Horizontal: return "Horizontal";
    }
    return "";
}

bool Parse(std::string_view text, SafeAreaFitter::AreaType& out) {
    // Compares with the names ToString gives, so the two cannot drift apart; out is untouched when
    // nothing matches.
    for (auto value : EnumValues(out)) {
        if (ToString(value) == text) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace Quillfern::UI
