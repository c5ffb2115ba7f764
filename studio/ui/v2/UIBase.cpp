/*
 * Empty handlers let a derived view override just the events it needs.
 */
#include "studio/ui/v2/UIBase.h"

namespace Quillfern::UIv2 {

void UIBase::OnButtonEvent(Engine::Button*) {}

void UIBase::OnToggleEvent(Engine::Toggle*) {}

}  // namespace Quillfern::UIv2
