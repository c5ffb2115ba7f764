/*
 * Shows the meter's text on screen. Awake builds a canvas with one text object per slot, and
 * LateUpdate then places and refills those slots each frame from FrameHelper::Lines(). Position
 * and content are worked out anew every time, so a change of resolution, safe area or visibility
 * needs no notification. Missing slots are skipped.
 */
#include "studio/util/FrameHelperView.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextAnchor.h"
#include "studio/util/FrameHelper.h"

namespace Quillfern::Util {

FrameHelperView* FrameHelperView::Attach() {
    Engine::GameObject* meter = Engine::GameObject::Find("[FrameHelper]");
    if (!meter) return nullptr;
    if (auto* view = meter->GetComponent<FrameHelperView>()) return view;
    return meter->AddComponent<FrameHelperView>();
}

void FrameHelperView::Awake() {
    Engine::GameObject* root = Engine::GameObject::CreateUI("[FrameHelperView]", &transform());
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(SORTING_ORDER);
    _canvas = canvas;
    for (size_t i = 0; i < _lines.size(); ++i) {
        Engine::GameObject* line = Engine::GameObject::CreateUI("Line" + std::to_string(i + 1), &root->transform());
        auto& rtf = static_cast<Engine::RectTransform&>(line->transform());
        // Both anchors sit on the parent's bottom-left corner, so the size delta is the line's
        // full size. With the pivot at the line's top-left, Layout can position that corner
        // directly.
        rtf.SetAnchorMin({0, 0});
        rtf.SetAnchorMax({0, 0});
        rtf.SetPivot({0, 1});
        auto* text = line->AddComponent<Engine::Text>();
        text->SetFontSize(FONT_SIZE);
        text->SetAlignment(Engine::TextAnchor::UpperLeft);
        text->SetWrapping(false);
        // The text must not catch pointer input meant for the UI it covers.
        text->SetRaycastTarget(false);
        _lines[i] = text;
    }
    Layout();
}

void FrameHelperView::Layout() {
    const Engine::Rect safe = Engine::Screen::safeArea();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // Screen sizes are in pixels but the rect transforms use canvas units, hence the divisions by
    // scale below. Without a canvas or a positive factor, 1 avoids dividing by zero.
    const float scale = _canvas && _canvas->scaleFactor() > 0 ? _canvas->scaleFactor() : 1.0f;
    for (size_t i = 0; i < _lines.size(); ++i) {
        if (!_lines[i]) continue;
        auto* rtf = _lines[i]->rectTransform();
        if (!rtf) continue;
        // Y grows upward, so later lines subtract more. With safe.yMax() and h both 1080, the tops
        // are 1065, 1040.7 and 1016.4 pixels.
        const float top = safe.yMax() - MARGIN - static_cast<float>(i) * LINE_STEP * h;
        rtf->SetSizeDelta({LINE_WIDTH * w / scale, LINE_HEIGHT * h / scale});
        rtf->SetAnchoredPosition({(safe.xMin() + MARGIN) / scale, top / scale});
    }
}

void FrameHelperView::LateUpdate() {
    Layout();
    const std::vector<FrameHelper::Line> lines = FrameHelper::Lines();
    for (size_t i = 0; i < _lines.size(); ++i) {
        if (!_lines[i]) continue;
        if (i < lines.size()) {
            _lines[i]->SetText(lines[i].text);
            _lines[i]->SetColor(lines[i].color);
        } else {
            // Slots without a line are blanked, otherwise they would keep the text of an earlier
            // frame.
            _lines[i]->SetText("");
        }
    }
}

}  // namespace Quillfern::Util
