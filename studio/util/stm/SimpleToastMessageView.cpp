/*
 * Places the toast's box by the settings' offset and passes text, look and font on to the item
 * view. Without an item view these calls do nothing, and Show's callback does not run.
 */
#include "studio/util/stm/SimpleToastMessageView.h"

#include <utility>

namespace Quillfern::Util::STM {

void SimpleToastMessageView::Init(Engine::Vector2 posOffset, const Engine::Ref<Engine::Sprite>& bgSprite,
                                  const Engine::Color& bgColor, const Engine::Ref<Engine::Object>& fontAsset,
                                  const Engine::Ref<Engine::Object>& fontMaterial) {
    if (_rtfAlign) {
        // Remembered on the first call only: from a place of (0, 100), offsets of 20 and then 30
        // give 120 and then 130, not 150.
        if (!_orgAlignPos) _orgAlignPos = _rtfAlign->anchoredPosition();
        _rtfAlign->SetAnchoredPosition(*_orgAlignPos + posOffset);
    }
    if (_itemView) _itemView->Init(bgSprite, bgColor, fontAsset, fontMaterial);
}

void SimpleToastMessageView::Show(const std::string& message, SimpleToastMessageItemView::Callback doneCallback) {
    if (_itemView) _itemView->Show(message, std::move(doneCallback));
}

void SimpleToastMessageView::SetFont(const Engine::Ref<Engine::Object>& fontAsset,
                                     const Engine::Ref<Engine::Object>& fontMaterial) {
    if (_itemView) _itemView->SetFont(fontAsset, fontMaterial);
}

}  // namespace Quillfern::Util::STM
