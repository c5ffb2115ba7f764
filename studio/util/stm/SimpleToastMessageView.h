// SimpleToastMessageView: the root of the toast template ("SimpleToastMessageView"): the
// rectangle that carries the message box, moved by the settings' offset from where the template
// put it, and the one message box.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "studio/util/BehaviourBase.h"
#include "studio/util/stm/SimpleToastMessageItemView.h"

namespace Quillfern::Util::STM {

class SimpleToastMessageView : public BehaviourBase {
public:
    // The offset is taken from the template's place every time, so calls never add up.
    void Init(Engine::Vector2 posOffset, const Engine::Ref<Engine::Sprite>& bgSprite, const Engine::Color& bgColor,
              const Engine::Ref<Engine::Object>& fontAsset, const Engine::Ref<Engine::Object>& fontMaterial);
    void Show(const std::string& message, SimpleToastMessageItemView::Callback doneCallback);
    void SetFont(const Engine::Ref<Engine::Object>& fontAsset, const Engine::Ref<Engine::Object>& fontMaterial);

    SimpleToastMessageItemView* itemView() const { return _itemView.get(); }

    template <class A>
    void Serialize(A& a) {
        a.Field("_rtfAlign", _rtfAlign);
        a.Field("_itemView", _itemView);
    }

private:
    Engine::Ref<Engine::RectTransform> _rtfAlign;
    Engine::Ref<SimpleToastMessageItemView> _itemView;
    std::optional<Engine::Vector2> _orgAlignPos;
};

}  // namespace Quillfern::Util::STM
