/*
 * The click handler captures this component, so OnDestroy has to take it off the button again; a
 * button assigned beforehand wins over one found on the same object.
 */
#include "studio/ui/util/SimpleOpenURLBtn.h"

#include "engine/core/GameObject.h"
#include "platform/core/ServiceLog.h"

namespace Quillfern::UI::Util {

void SimpleOpenURLBtn::Awake() {
    if (!_button) _button = gameObject().GetComponent<Engine::Button>();
    if (_button) _clickConnection = _button->onClick.Add([this] { OnClick(); });
}

void SimpleOpenURLBtn::OnDestroy() {
    if (_button) _button->onClick.Remove(_clickConnection);
}

void SimpleOpenURLBtn::OnClick() {
    if (_url.empty()) return;
    Platform::ServiceLog::Record(SERVICE, "OpenURL", {{"url", _url}});
}

}  // namespace Quillfern::UI::Util
