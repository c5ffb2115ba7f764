// UIBase: the base of UIv2 views: a scene component that hears its buttons and toggles and, by
// default, does nothing with them.
#pragma once

#include "studio/ui/v2/IClickEventable.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::UIv2 {

class UIBase : public Quillfern::Util::BehaviourBase, public IClickEventable {
public:
    void OnButtonEvent(Engine::Button* button) override;
    void OnToggleEvent(Engine::Toggle* toggle) override;
};

}  // namespace Quillfern::UIv2
